#pragma once

#include "platform/physics/Collider.h"

#include <span>
#include <vector>

namespace Platform
{

/// An open polyline in the object's local space. It is placed through the object's whole transform, so
/// scaling the object (or a parent) stretches it: a growing front sweeps over what lies in its path.
class EdgeCollider final : public Collider
{
public:
    EdgeCollider();

    const std::vector<Vector2>& GetPoints() const { return m_points; }
    void SetPoints(std::span<const Vector2> points);

protected:
    void PlaceShape(WorldShape& shape) const override;

private:
    std::vector<Vector2> m_points;
    // Placement scratch, sized with the points so that placing allocates nothing.
    mutable std::vector<Vector2> m_worldPoints;
};

}  // namespace Platform
