/*
 * Draws a picture's primitives through a render device and maps picture pixels to object units.
 * Draw walks the primitives, tints each one's colours and picks the device call for its kind; only
 * the radial gradient builds its own triangles, in the caller's scratch vector. The mapping
 * functions don't touch the device, so the caller has to set its transform before Draw.
 */
#include "platform/render/SpriteShape.h"

#include "platform/render/RenderDevice.h"

#include <algorithm>
#include <cmath>

namespace Platform
{

namespace
{
// Enough fan segments that no chord strays more than a third of a pixel, as the device does for circles.
int FanSegments(float radiusPixels)
{
    // Written as a negated comparison so that a NaN radius also ends here.
    if (!(radiusPixels > 0.5f))
        return 8;
    // A chord spanning this angle strays radius * (1 - cos(step / 2)) from the arc; solving for
    // 0.33 gives the step. A radius of 50 pixels gives about 0.23 radians, hence 28 segments.
    const float step = 2.0f * std::acos(std::max(0.0f, 1.0f - 0.33f / radiusPixels));
    // For a huge radius the step can round to zero; the lower bound avoids dividing by it, and the
    // clamp then caps the count at 160.
    const int segments = Mathf::TruncToInt32(std::ceil(2.0f * Mathf::Pi / std::max(step, 1e-3f)));
    return std::clamp(segments, 12, 160);
}

void RadialGradient(RenderDevice& device, const SpritePrimitive& p, const Color& inner, const Color& outer,
                    std::vector<ColoredVertex>& scratch)
{
    // The radius is scaled by the device transform first, so the segment count follows the drawn
    // size and not the picture's.
    const int segments = FanSegments(p.Radius * device.Transform().UniformScale());
    scratch.clear();
    Vector2 previous{p.Center.x + p.Radius, p.Center.y};
    for (int i = 1; i <= segments; ++i)
    {
        const float angle = 2.0f * Mathf::Pi * static_cast<float>(i) / static_cast<float>(segments);
        const Vector2 next{p.Center.x + p.Radius * std::cos(angle), p.Center.y + p.Radius * std::sin(angle)};
        scratch.push_back({p.Center, inner});
        scratch.push_back({previous, outer});
        scratch.push_back({next, outer});
        previous = next;
    }
    device.FillTriangles(scratch);
}

PixelRect RectOf(const SpritePrimitive& p)
{
    return {p.Center.x - p.Size.x * 0.5f, p.Center.y - p.Size.y * 0.5f, p.Size.x, p.Size.y};
}

void DrawPrimitive(RenderDevice& device, const SpritePrimitive& p, const Color& tint,
                   std::vector<ColoredVertex>& scratch)
{
    const Color fill = MultiplyColors(p.Fill, tint);
    switch (p.Kind)
    {
    case SpritePrimitiveKind::Circle:
        if (p.GradientTo)
            RadialGradient(device, p, fill, MultiplyColors(*p.GradientTo, tint), scratch);
        else
            device.FillCircle(p.Center, p.Radius, fill);
        break;
    case SpritePrimitiveKind::Ring:
        device.DrawRing(p.Center, p.Radius, p.Thickness, fill);
        break;
    case SpritePrimitiveKind::Rect:
        // In picture space y grows upwards, so the rectangle's Y edge is its bottom.
        if (p.GradientTo)
            device.FillRectGradient(RectOf(p), fill, MultiplyColors(*p.GradientTo, tint), p.Direction);
        else
            device.FillRect(RectOf(p), fill);
        break;
    case SpritePrimitiveKind::RoundedRect:
        device.FillRoundedRect(RectOf(p), p.Radius, fill);
        break;
    case SpritePrimitiveKind::Capsule:
        // Half the shorter side: a 200 by 100 capsule gets corners of radius 50, which makes its
        // short ends half circles.
        device.FillRoundedRect(RectOf(p), std::min(p.Size.x, p.Size.y) * 0.5f, fill);
        break;
    case SpritePrimitiveKind::Polygon:
        device.FillConvexPolygon(p.Points, fill);
        break;
    case SpritePrimitiveKind::Line:
        if (p.Points.size() >= 2)
            device.DrawLine(p.Points[0], p.Points[1], p.Thickness, fill);
        break;
    }
}
}  // namespace

Affine2D SpriteShape::ObjectFromPicture(bool flipX, bool flipY) const
{
    // A non-positive PixelsPerUnit collapses the picture to a point instead of dividing by zero.
    const float unit = PixelsPerUnit > 0.0f ? 1.0f / PixelsPerUnit : 0.0f;
    // The pivot's picture point goes to the object's origin; mirroring turns about that origin.
    const Vector2 pivotPixels{(Pivot.x - 0.5f) * Width, (Pivot.y - 0.5f) * Height};
    const float sx = flipX ? -unit : unit;
    const float sy = flipY ? -unit : unit;
    // The offset uses the signed scale, so the pivot lands on the origin with or without a flip.
    // With pivot (0, 0), 100 pixels and 100 per unit, x covers 0 to 1; flipped it covers -1 to 0.
    return {sx, 0.0f, 0.0f, sy, -pivotPixels.x * sx, -pivotPixels.y * sy};
}

void SpriteShape::ObjectCorners(bool flipX, bool flipY, Vector2 (&corners)[4]) const
{
    const Affine2D map = ObjectFromPicture(flipX, flipY);
    const float hw = Width * 0.5f;
    const float hh = Height * 0.5f;
    // The order follows the unflipped picture, so a single flip reverses the winding.
    corners[0] = map.Apply({-hw, -hh});
    corners[1] = map.Apply({hw, -hh});
    corners[2] = map.Apply({hw, hh});
    corners[3] = map.Apply({-hw, hh});
}

void SpriteShape::Draw(RenderDevice& device, const Color& tint, std::vector<ColoredVertex>& scratch) const
{
    // List order is drawing order, so a part meant to lie on top must come later.
    for (const SpritePrimitive& primitive : Primitives)
        DrawPrimitive(device, primitive, tint, scratch);
}

}  // namespace Platform
