#pragma once

namespace Platform::UI
{

/// Where a text sits in its rect, or where a layout group puts its children; read row by row from the top.
enum class TextAnchor
{
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

/// 0 for left, 0.5 for centre, 1 for right.
constexpr float HorizontalShare(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f; }
/// 0 for upper, 0.5 for middle, 1 for lower: the share of free space left above.
constexpr float VerticalShare(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f; }

}  // namespace Platform::UI
