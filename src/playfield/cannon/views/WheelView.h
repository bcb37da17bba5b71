#pragma once

#include "platform/core/Component.h"

namespace Platform
{
class Transform;
}

namespace Game::Cannon
{

/// A road wheel that turns as the cannon drives: one radius of travel is one radian of turn.
class WheelView final : public Platform::Component
{
public:
    // Set on the template.
    float WheelRadius = 1.0f;  // object units; the object's world scale makes it world units
    Platform::Transform* TransformToRotate = nullptr;

    /// `distanceTraveled` is the cannon's old x minus its new x: positive when it moved left, which turns
    /// the wheel anticlockwise.
    void UpdateRotation(float distanceTraveled);
};

}  // namespace Game::Cannon
