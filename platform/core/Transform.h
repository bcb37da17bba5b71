#pragma once

#include "platform/core/Math.h"

namespace Platform
{

class SceneObject;

/// Placement of a scene object relative to its parent. World values are derived through the parent
/// chain on every read, so moving a parent moves its children without bookkeeping.
class Transform final
{
public:
    explicit Transform(SceneObject& owner) : m_owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& GetSceneObject() const { return m_owner; }
    Transform* GetParent() const;

    Vector3 GetLocalPosition() const { return m_localPosition; }
    void SetLocalPosition(Vector3 position) { m_localPosition = position; }
    Quaternion GetLocalRotation() const { return m_localRotation; }
    void SetLocalRotation(Quaternion rotation) { m_localRotation = rotation; }
    Vector3 GetLocalEulerAngles() const { return m_localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { m_localRotation = Quaternion::Euler(degrees); }
    Vector3 GetLocalScale() const { return m_localScale; }
    void SetLocalScale(Vector3 scale) { m_localScale = scale; }

    Vector3 GetPosition() const;
    void SetPosition(Vector3 position);
    Quaternion GetRotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 GetEulerAngles() const { return GetRotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    /// Product of the scales up the chain (ignores rotation, like every 2D use in the game).
    Vector3 GetLossyScale() const;

    Vector3 Up() const { return GetRotation() * Vector3::Up(); }
    Vector3 Right() const { return GetRotation() * Vector3::Right(); }
    Vector3 Forward() const { return GetRotation() * Vector3::Forward(); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    void Translate(Vector3 delta) { SetPosition(GetPosition() + delta); }

private:
    SceneObject& m_owner;
    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale = Vector3::One();
};

}  // namespace Platform
