#pragma once

#include "platform/core/Math.h"

namespace Platform
{

enum class FontFace
{
    Regular = 0,  ///< DejaVu Sans
    Bold = 1,     ///< DejaVu Sans Bold
};

enum class TextAlign
{
    Left,
    Center,
    Right,
};

enum class TextVerticalAlign
{
    Top,
    Middle,
    Bottom,
};

/// How a text is laid out inside its box. Sizes are font pixel sizes (the em height) in logical pixels.
struct TextStyle
{
    FontFace Face = FontFace::Regular;
    int Size = 40;
    Color TextColor = Color::White();
    TextAlign Align = TextAlign::Left;
    TextVerticalAlign VerticalAlign = TextVerticalAlign::Top;
    bool Wrap = false;         ///< break lines at the box width (at spaces; long words at code points); a box
                               ///< without a positive width does not wrap
    bool BestFit = false;      ///< shrink from Size towards MinSize until the block fits the box
    int MinSize = 10;
    float LineSpacing = 1.0f;  ///< multiple of the font's own line distance
};

}  // namespace Platform
