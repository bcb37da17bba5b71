#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Platform::UI
{

/// A stretch of the shown text with one look. Spans follow each other and cover the whole text.
struct RichTextSpan
{
    std::uint32_t Start = 0;  ///< byte range of `RichText::Display`
    std::uint32_t Length = 0;
    bool HasColor = false;    ///< false: the text's own colour
    Color SpanColor;
    int SpriteIndex = -1;     ///< 0 or more: the span is one inline picture's placeholder
    int LinkIndex = -1;       ///< 0 or more: index in `RichText::LinkIds`
};

/// A text with its markup resolved: what is laid out and drawn, and how each part looks.
struct RichText
{
    /// Inline pictures stand in the text as this one character (an em space), so line breaking and
    /// measuring give them room.
    static constexpr const char* SpritePlaceholder = "\xE2\x80\x83";

    std::string Display;
    std::vector<RichTextSpan> Spans;
    std::vector<std::string> LinkIds;

    void Clear()
    {
        Display.clear();
        Spans.clear();
        LinkIds.clear();
    }
};

}  // namespace Platform::UI
