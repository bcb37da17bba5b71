#pragma once

#include "platform/core/Math.h"
#include "platform/render/ITextMeasurer.h"
#include "platform/render/LruCache.h"
#include "platform/render/TextLayoutBuilder.h"
#include "platform/render/TextLayoutResult.h"
#include "platform/render/TextStyle.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct _TTF_Font;

namespace Platform
{

/// DejaVu Sans and DejaVu Sans Bold, measured and laid out without any window or renderer
/// (only SDL2_ttf is started), so interface layout and best fit work headless.
/// Layouts are cached by text, size, face and box, so a text laid out every frame is measured once.
class FontLibrary final : public ITextMeasurer
{
public:
    static constexpr const char* DefaultDirectory = "/usr/share/fonts/truetype/dejavu/";
    static constexpr int MaxSize = 1024;  ///< sizes are clamped to [1, MaxSize]

    /// A face whose file cannot be read is logged; it then measures as zero and draws nothing.
    explicit FontLibrary(std::string directory = DefaultDirectory);
    ~FontLibrary() override;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    bool HasFace(FontFace face) const;

    /// The reference stays valid until the next Layout or Measure call, or DrawText on a device using this library.
    const TextLayoutResult& Layout(std::string_view text, const TextStyle& style, Vector2 boxSize);
    /// Block size of `text`; a positive `wrapWidth` wraps at that width.
    Vector2 Measure(std::string_view text, FontFace face, int size, float wrapWidth = 0.0f);

    float MeasureWidth(std::string_view utf8, FontFace face, int size) override;
    float LineHeight(FontFace face, int size) override;
    float LineSkip(FontFace face, int size) override;

    /// The SDL2_ttf handle of a face at a size, opened on first use; nullptr when the face is missing.
    /// Valid until the next call that opens a font (a small LRU set of sizes stays open).
    _TTF_Font* Font(FontFace face, int size);

    std::size_t CachedLayoutCount() const { return m_layouts.Count(); }

private:
    struct OpenFont
    {
        FontFace Face = FontFace::Regular;
        int Size = 0;
        _TTF_Font* Handle = nullptr;
        std::uint64_t LastUse = 0;
    };

    void LoadFace(FontFace face, const std::string& path);
    void CloseAll();

    std::vector<std::vector<unsigned char>> m_fileBytes;  // per face; open fonts read from these
    std::vector<OpenFont> m_openFonts;
    std::uint64_t m_useCounter = 0;
    bool m_ttfStarted = false;
    std::string m_scratch;  // SDL2_ttf wants NUL-terminated text; reused so measuring does not allocate
    TextLayoutBuilder m_builder{*this};
    LruCache<TextLayoutResult> m_layouts;
};

}  // namespace Platform
