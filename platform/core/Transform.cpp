/*
 * Converts between a scene object's parent-relative placement and world space by recursing through
 * the owner's parents up to one that has none. Points go out by scale, rotation, then translation,
 * and come back by undoing those steps in reverse. The world setters store only local values,
 * worked out against the parent's placement at the time of the call.
 */
#include "platform/core/Transform.h"

#include "platform/core/SceneObject.h"

namespace Platform
{
namespace
{
Vector3 Divide(Vector3 v, Vector3 by)
{
    // A zero scale axis gives 0 instead of infinity or NaN: (6, 4, 3) by (2, 0, 1) becomes (3, 0,
    // 3).
    auto safe = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {safe(v.x, by.x), safe(v.y, by.y), safe(v.z, by.z)};
}
}  // namespace

Transform* Transform::GetParent() const
{
    SceneObject* parent = m_owner.GetParent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const
{
    const Vector3 inParent = m_localRotation * Vector3::Scale(local, m_localScale) + m_localPosition;
    const Transform* parent = GetParent();
    return parent != nullptr ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    const Transform* parent = GetParent();
    const Vector3 inParent = parent != nullptr ? parent->InverseTransformPoint(world) : world;
    return Divide(m_localRotation.Inverse() * (inParent - m_localPosition), m_localScale);
}

Vector3 Transform::GetPosition() const
{
    const Transform* parent = GetParent();
    // The local position is already in the parent's space, so this object's own rotation and scale
    // must not be applied to it.
    return parent != nullptr ? parent->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(Vector3 position)
{
    const Transform* parent = GetParent();
    m_localPosition = parent != nullptr ? parent->InverseTransformPoint(position) : position;
}

Quaternion Transform::GetRotation() const
{
    const Transform* parent = GetParent();
    return parent != nullptr ? parent->GetRotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(Quaternion rotation)
{
    const Transform* parent = GetParent();
    // World rotation is parent * local, so the inverse has to be multiplied on the left.
    m_localRotation = parent != nullptr ? parent->GetRotation().Inverse() * rotation : rotation;
}

Vector3 Transform::GetLossyScale() const
{
    const Transform* parent = GetParent();
    return parent != nullptr ? Vector3::Scale(parent->GetLossyScale(), m_localScale) : m_localScale;
}

}  // namespace Platform
