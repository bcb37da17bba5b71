#pragma once

#include "platform/physics/Collider.h"

namespace Platform
{

/// A rectangle of `size` (before scale), turned with its object about the view axis.
class BoxCollider final : public Collider
{
public:
    Vector2 GetSize() const { return m_size; }
    void SetSize(Vector2 size) { m_size = size; }

protected:
    void PlaceShape(WorldShape& shape) const override;

private:
    Vector2 m_size{1.0f, 1.0f};
};

}  // namespace Platform
