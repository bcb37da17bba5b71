#pragma once

#include "platform/core/Math.h"
#include "platform/render/ShapeTessellator.h"

#include <optional>
#include <vector>

namespace Platform
{

enum class SpritePrimitiveKind
{
    Circle,       ///< Center, Radius; with GradientTo a radial gradient from Fill (centre) to GradientTo (edge)
    Ring,         ///< Center, Radius (outer edge), Thickness
    Rect,         ///< Center, Size; with GradientTo a linear gradient along Direction
    RoundedRect,  ///< Center, Size, Radius (corner)
    Capsule,      ///< Center, Size: a rectangle with fully rounded short ends
    Polygon,      ///< Points, convex, in order
    Line,         ///< Points[0] to Points[1], Thickness
};

/// One filled shape of a picture, in the picture's pixels: origin at the picture's centre, y up.
struct SpritePrimitive
{
    SpritePrimitiveKind Kind = SpritePrimitiveKind::Circle;
    Vector2 Center;
    Vector2 Size;
    float Radius = 0.0f;
    float Thickness = 0.0f;
    Color Fill = Color::White();
    std::optional<Color> GradientTo;
    /// For a gradient rectangle: Vertical runs from Fill at the bottom to GradientTo at the top,
    /// Horizontal from Fill at the left to GradientTo at the right.
    GradientDirection Direction = GradientDirection::Vertical;
    std::vector<Vector2> Points;
};

}  // namespace Platform
