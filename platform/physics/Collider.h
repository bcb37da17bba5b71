#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/WorldShape.h"

#include <string_view>

namespace Platform
{

class ContactWorld;

/// A 2D trigger on a scene object. The game moves its own objects; colliders only report overlaps (the
/// contact world's step) and answer queries. A collider takes part while it is enabled and its object is
/// active: it joins the current contact world when enabled and leaves it when disabled.
class Collider : public Component
{
public:
    ~Collider() override;

    Vector2 GetOffset() const { return m_offset; }
    void SetOffset(Vector2 offset) { m_offset = offset; }

    /// The collider's own tag, or its object's when it has none; empty means untagged.
    std::string_view GetTag() const;
    void SetTag(std::string_view tag);

    /// The collider's own layer when one was set, otherwise its object's.
    int GetLayer() const;
    void SetLayer(int layer);
    void UseObjectLayer() { m_hasOwnLayer = false; }
    bool HasOwnLayer() const { return m_hasOwnLayer; }

    /// The shape as the collider stands now, from its object's placement.
    WorldShape GetWorldShape() const;
    Aabb GetBounds() const { return GetWorldShape().Bounds; }

    /// Whether the two shapes overlap right now; false when either collider is not taking part. Layers
    /// do not matter here: the caller asked about these two colliders.
    bool IsTouching(const Collider& other) const;
    Vector2 ClosestPoint(Vector2 point) const;
    bool OverlapPoint(Vector2 point) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider() = default;
    /// Fills kind, centre and the kind's own fields from the object's placement; bounds are derived after.
    virtual void PlaceShape(WorldShape& shape) const = 0;

private:
    friend class ContactWorld;

    void LeaveWorld();

    ContactWorld* m_world = nullptr;  // the world this collider is registered with, which outlives the link
    Vector2 m_offset;
    std::string_view m_tag;  // interned
    int m_layer = 0;
    bool m_hasOwnLayer = false;
};

}  // namespace Platform
