#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <span>

namespace Platform
{

struct Aabb
{
    Vector2 Min;
    Vector2 Max;

    constexpr bool Overlaps(const Aabb& o) const
    {
        return Min.x <= o.Max.x && o.Min.x <= Max.x && Min.y <= o.Max.y && o.Min.y <= Max.y;
    }
};

enum class ShapeKind : std::uint8_t
{
    Circle,
    Box,
    Edge,
};

/// A collider placed in the world at one moment: what the overlap tests, closest points and ray casts
/// work on. An edge's points are borrowed from its collider and stay valid until it is placed again.
struct WorldShape
{
    ShapeKind Kind = ShapeKind::Circle;
    Vector2 Centre;                   // circle and box centre; an edge's placed offset
    float Radius = 0.0f;              // circle
    Vector2 AxisX{1.0f, 0.0f};        // box axes, unit length, AxisY a quarter turn from AxisX
    Vector2 AxisY{0.0f, 1.0f};
    Vector2 Half;                     // box half extents along its axes
    std::span<const Vector2> Points;  // edge polyline, world space
    Aabb Bounds;
};

}  // namespace Platform
