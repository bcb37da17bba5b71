#pragma once

#include "platform/core/Math.h"
#include "platform/render/ITextMeasurer.h"
#include "platform/render/TextLayoutResult.h"
#include "platform/render/TextStyle.h"

#include <cstddef>
#include <string_view>

namespace Platform
{

/// Breaks a UTF-8 text into lines and resolves best fit, against any measurer.
/// Lines break at '\n' and, when wrapping, at spaces; a word wider than the box breaks between code points.
/// Best fit takes the largest size in [MinSize, Size] whose block fits the box, or MinSize when none does.
class TextLayoutBuilder final
{
public:
    explicit TextLayoutBuilder(ITextMeasurer& measurer) : m_measurer(measurer) {}

    /// `boxSize` is read only when the style wraps (width) or best-fits (both).
    void Build(std::string_view text, const TextStyle& style, Vector2 boxSize, TextLayoutResult& result);

    /// Byte length of the UTF-8 sequence starting at `text[index]`; 1 for a stray or broken byte.
    static std::size_t SequenceLength(std::string_view text, std::size_t index);

private:
    void LayoutAtSize(std::string_view text, const TextStyle& style, int size, float wrapWidth,
                      TextLayoutResult& result);
    void LayoutParagraph(std::string_view text, std::size_t start, std::size_t end, FontFace face, int size,
                         float wrapWidth, TextLayoutResult& result);
    std::size_t LongestFittingPrefix(std::string_view text, std::size_t start, std::size_t end, FontFace face,
                                     int size, float wrapWidth);
    void AddLine(std::string_view text, std::size_t start, std::size_t end, FontFace face, int size,
                 TextLayoutResult& result);

    ITextMeasurer& m_measurer;
};

}  // namespace Platform
