#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace Platform
{
class Transform;
}

/// A loading spinner turning at `m_Rotation` degrees per second of game time about its own axes, so it
/// stops while play is paused by a time scale of 0.
class LoadingRotation final : public Platform::Component
{
public:
    Platform::Vector3 GetRotation() const { return m_Rotation; }
    void SetRotation(Platform::Vector3 degrees) { m_Rotation = degrees; }

    void Update() override;

    /// The current rotation followed by `degrees` (Euler) about the object's own axes.
    static void TurnBy(Platform::Transform& transform, Platform::Vector3 degrees);

private:
    Platform::Vector3 m_Rotation;
};
