/*
 * Places a polyline in the world by sending each local point, shifted by the collider's offset,
 * through the object's transform.
 */
#include "platform/physics/EdgeCollider.h"

#include "platform/core/Transform.h"

namespace Platform
{

EdgeCollider::EdgeCollider() : m_points{{-0.5f, 0.0f}, {0.5f, 0.0f}}, m_worldPoints(m_points.size()) {}

void EdgeCollider::SetPoints(std::span<const Vector2> points)
{
    m_points.assign(points.begin(), points.end());
    m_worldPoints.resize(m_points.size());
}

void EdgeCollider::PlaceShape(WorldShape& shape) const
{
    const Transform& transform = GetTransform();
    const Vector2 offset = GetOffset();
    for (std::size_t i = 0; i < m_points.size(); ++i)
        m_worldPoints[i] = transform.TransformPoint(offset + m_points[i]).XY();
    shape.Kind = ShapeKind::Edge;
    shape.Centre = transform.TransformPoint(offset).XY();
    // Borrowed, not copied: the next placement overwrites these points, and SetPoints may
    // reallocate them.
    shape.Points = m_worldPoints;
}

}  // namespace Platform
