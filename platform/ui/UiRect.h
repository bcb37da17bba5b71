#pragma once

#include "platform/core/Math.h"

namespace Platform::UI
{

/// An axis-aligned rectangle in a rect's own space: canvas units, y up, (X, Y) the lower-left corner.
struct UiRect
{
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    constexpr Vector2 Min() const { return {X, Y}; }
    constexpr Vector2 Max() const { return {X + Width, Y + Height}; }
    constexpr Vector2 Size() const { return {Width, Height}; }
    constexpr Vector2 Center() const { return {X + Width * 0.5f, Y + Height * 0.5f}; }
    /// Half-open on the far edges, so two rects that share an edge never both contain a point on it.
    constexpr bool Contains(Vector2 p) const { return p.x >= X && p.x < X + Width && p.y >= Y && p.y < Y + Height; }
    constexpr bool operator==(const UiRect&) const = default;

    static constexpr UiRect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
};

}  // namespace Platform::UI
