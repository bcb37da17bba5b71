#pragma once

#include <algorithm>

namespace Platform
{

/// An axis-aligned rectangle in logical pixels: origin top-left, y grows downwards.
struct PixelRect
{
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    constexpr float Right() const { return X + Width; }
    constexpr float Bottom() const { return Y + Height; }
    constexpr bool IsEmpty() const { return !(Width > 0.0f && Height > 0.0f); }
    constexpr bool Contains(float x, float y) const { return x >= X && x < Right() && y >= Y && y < Bottom(); }
    constexpr bool operator==(const PixelRect&) const = default;

    /// The overlap of two rectangles; an empty rectangle (zero size) when they do not meet.
    static constexpr PixelRect Intersect(const PixelRect& a, const PixelRect& b)
    {
        const float left = std::max(a.X, b.X);
        const float top = std::max(a.Y, b.Y);
        const float right = std::min(a.Right(), b.Right());
        const float bottom = std::min(a.Bottom(), b.Bottom());
        if (!(right > left && bottom > top))
            return {left, top, 0.0f, 0.0f};
        return {left, top, right - left, bottom - top};
    }
};

/// A rectangle in whole pixels of the real target (window output or surface).
struct IntRect
{
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    constexpr bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    constexpr bool operator==(const IntRect&) const = default;
};

}  // namespace Platform
