#include "platform/physics/BoxCollider.h"

#include "platform/core/Transform.h"

#include <cmath>

namespace Platform
{

void BoxCollider::PlaceShape(WorldShape& shape) const
{
    const Transform& transform = GetTransform();
    const Vector3 scale = transform.GetLossyScale();
    // Only the turn about z shows in the plane; a box tilted about x or y keeps its footprint.
    Vector2 right = (transform.GetRotation() * Vector3::Right()).XY().Normalized();
    if (right == Vector2::Zero())
        right = Vector2::Right();
    shape.Kind = ShapeKind::Box;
    shape.Centre = transform.TransformPoint(GetOffset()).XY();
    shape.AxisX = right;
    shape.AxisY = {-right.y, right.x};
    shape.Half = {std::fabs(m_size.x * scale.x) * 0.5f, std::fabs(m_size.y * scale.y) * 0.5f};
}

}  // namespace Platform
