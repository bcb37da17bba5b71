/*
 * Places flat pictures in the scene through the object's 3D transform. WorldFromObject reduces
 * that transform to a 2D map, which DrawShape chains with the camera's and ShapeBounds applies to
 * the picture's corners, so drawing and culling agree on the placement.
 */
#include "platform/render/Renderer.h"

#include "platform/core/Transform.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/SceneDrawContext.h"
#include "platform/render/SortingLayers.h"

namespace Platform
{

const std::string& Renderer::GetSortingLayerName() const
{
    return SortingLayers::NameOf(m_sortingLayerId);
}

void Renderer::SetSortingLayerName(std::string_view name)
{
    m_sortingLayerId = SortingLayers::IdOf(name);
}

Affine2D Renderer::WorldFromObject() const
{
    const Transform& transform = GetTransform();
    // Probing three points yields the map's columns; subtracting the origin removes the
    // translation. An unrotated object at (5, 2) with scale 2 gives {2, 0, 0, 2, 5, 2}.
    const Vector3 origin = transform.TransformPoint(Vector3::Zero());
    const Vector3 ex = transform.TransformPoint(Vector3::Right()) - origin;
    const Vector3 ey = transform.TransformPoint(Vector3::Up()) - origin;
    return {ex.x, ex.y, ey.x, ey.y, origin.x, origin.y};
}

void Renderer::DrawShape(SceneDrawContext& context, const SpriteShape& shape, bool flipX, bool flipY,
                         const Color& tint) const
{
    // The negated test also rejects a NaN alpha.
    if (!(tint.a > 0.0f))
        return;
    // Applied right to left: picture to object, object to world, world to logical pixels. The
    // transform stays set on the device afterwards.
    context.Device.SetTransform(context.LogicalFromWorld * WorldFromObject() * shape.ObjectFromPicture(flipX, flipY));
    shape.Draw(context.Device, tint, context.Vertices);
}

Bounds Renderer::ShapeBounds(const SpriteShape& shape, bool flipX, bool flipY) const
{
    Vector2 corners[4];
    shape.ObjectCorners(flipX, flipY, corners);
    const Affine2D world = WorldFromObject();
    const float z = GetTransform().GetPosition().z;
    Bounds bounds;
    for (const Vector2& corner : corners)
    {
        const Vector2 p = world.Apply(corner);
        bounds.Encapsulate(Vector3{p.x, p.y, z});
    }
    return bounds;
}

}  // namespace Platform
