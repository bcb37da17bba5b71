/*
 * Places a circle in the world from its object's transform.
 */
#include "platform/physics/CircleCollider.h"

#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Platform
{

void CircleCollider::PlaceShape(WorldShape& shape) const
{
    const Transform& transform = GetTransform();
    const Vector3 scale = transform.GetLossyScale();
    shape.Kind = ShapeKind::Circle;
    shape.Centre = transform.TransformPoint(GetOffset()).XY();
    // Absolute values keep mirrored objects positive: radius 0.5 under scale (2, -3) gives 1.5.
    shape.Radius = std::fabs(m_radius) * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

}  // namespace Platform
