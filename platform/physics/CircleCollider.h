#pragma once

#include "platform/physics/Collider.h"

namespace Platform
{

/// A disc; its world radius is the radius times the larger of the object's x and y scales.
class CircleCollider final : public Collider
{
public:
    float GetRadius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }

protected:
    void PlaceShape(WorldShape& shape) const override;

private:
    float m_radius = 0.5f;
};

}  // namespace Platform
