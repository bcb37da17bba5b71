/*
 * Ties a collider to the contact world and answers shape queries. Enabling registers it when a
 * runtime and world exist; disabling and destruction both go through `LeaveWorld`. Queries rebuild
 * the shape on each call, so they follow the object without waiting for a step.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/ContactWorld.h"
#include "platform/physics/ShapeGeometry.h"
#include "platform/physics/TagNames.h"

namespace Platform
{

Collider::~Collider() { LeaveWorld(); }

std::string_view Collider::GetTag() const
{
    if (!m_tag.empty())
        return m_tag;
    return GetSceneObject().GetTag();
}

void Collider::SetTag(std::string_view tag) { m_tag = TagNames::Intern(tag); }

// A separate flag marks an own layer because 0 is itself a valid layer number.
int Collider::GetLayer() const { return m_hasOwnLayer ? m_layer : GetSceneObject().GetLayer(); }

void Collider::SetLayer(int layer)
{
    m_layer = layer;
    m_hasOwnLayer = true;
}

WorldShape Collider::GetWorldShape() const
{
    WorldShape shape;
    PlaceShape(shape);
    // Bounds are computed from the placed fields, so this must follow `PlaceShape`.
    ShapeGeometry::ComputeBounds(shape);
    return shape;
}

bool Collider::IsTouching(const Collider& other) const
{
    if (&other == this || !IsActiveAndEnabled() || !other.IsActiveAndEnabled())
        return false;
    return ShapeGeometry::Overlaps(GetWorldShape(), other.GetWorldShape());
}

Vector2 Collider::ClosestPoint(Vector2 point) const { return ShapeGeometry::ClosestPoint(GetWorldShape(), point); }

bool Collider::OverlapPoint(Vector2 point) const { return ShapeGeometry::ContainsPoint(GetWorldShape(), point); }

void Collider::OnEnable()
{
    if (Runtime* runtime = Runtime::TryCurrent())
        if (ContactWorld* world = runtime->TryGetService<ContactWorld>())
            world->Register(*this);
}

void Collider::OnDisable() { LeaveWorld(); }

void Collider::LeaveWorld()
{
    // A collider enabled without a world never registered, so the pointer may be null here.
    if (m_world != nullptr)
        m_world->Unregister(*this);
}

}  // namespace Platform
