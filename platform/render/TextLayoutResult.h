#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <vector>

namespace Platform
{

/// One laid-out line: a byte range of the source text (never splitting a UTF-8 sequence) and its width.
struct TextLine
{
    std::uint32_t Start = 0;
    std::uint32_t Length = 0;
    float Width = 0.0f;
};

/// A text broken into lines at a resolved size, in logical pixels. Empty text has no lines and zero size.
struct TextLayoutResult
{
    int ResolvedSize = 0;     ///< the size used: the requested one, or smaller after best fit
    float LineHeight = 0.0f;  ///< height of one line of glyphs (ascent plus descent)
    float LineAdvance = 0.0f; ///< distance from one line's top to the next, line spacing applied
    Vector2 Size;             ///< widest line, and the block height from the first top to the last bottom
    std::vector<TextLine> Lines;
};

}  // namespace Platform
