#pragma once

#include "platform/core/Math.h"
#include "platform/render/Affine2D.h"
#include "platform/render/GeometryBatch.h"
#include "platform/render/SpritePrimitive.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform
{

class RenderDevice;

/// A picture made of filled shapes, standing in for a sprite image. Its pixel size is what callers
/// scale against ("512 / the disc sprite's width"); at `PixelsPerUnit` pixels per world unit
/// (100 by default) it covers Width / PixelsPerUnit world units. Immutable once shared.
class SpriteShape final
{
public:
    std::string Name;
    float Width = 100.0f;   ///< pixels
    float Height = 100.0f;  ///< pixels
    float PixelsPerUnit = 100.0f;
    Vector2 Pivot{0.5f, 0.5f};  ///< normalised point of the picture placed at the object's origin
    std::vector<SpritePrimitive> Primitives;

    /// Object units (world units before the object's own scale) from picture pixels.
    Affine2D ObjectFromPicture(bool flipX, bool flipY) const;
    /// The picture's rectangle in object units, as corners bottom-left, bottom-right, top-right, top-left.
    void ObjectCorners(bool flipX, bool flipY, Vector2 (&corners)[4]) const;

    /// Draws every primitive through the device's current transform (which must map picture pixels),
    /// each primitive's colour multiplied by `tint`. `scratch` is reused vertex storage.
    void Draw(RenderDevice& device, const Color& tint, std::vector<ColoredVertex>& scratch) const;

    /// Shared pictures: renderers keep them alive while they show them.
    using Ref = std::shared_ptr<const SpriteShape>;
};

/// Channel by channel, as tints combine.
constexpr Color MultiplyColors(const Color& a, const Color& b)
{
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace Platform
