#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

/// A spinner turning `m_Rotation` degrees every frame about its own axes, whatever the frame's length
/// and the time scale: it keeps turning while play is paused.
class RotateLoop final : public Platform::Component
{
public:
    Platform::Vector3 GetRotation() const { return m_Rotation; }
    void SetRotation(Platform::Vector3 degrees) { m_Rotation = degrees; }

    void Update() override;

private:
    Platform::Vector3 m_Rotation;
};
