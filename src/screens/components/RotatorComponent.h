#pragma once

#include "platform/core/Component.h"
#include "platform/core/Random.h"

namespace UI::Components
{

/// A spinner: turns its object about z at a steady speed of game time, optionally from a random angle and
/// in a random direction.
class RotatorComponent final : public Platform::Component
{
public:
    // Set on the template.
    bool randomStartRotation = false;
    bool randomClockwise = false;
    float angularSpeed = 0.0f;  // degrees per second
    bool clockwise = true;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    // Its own stream: a spinner on screen must not shift the game's draws.
    Platform::Random m_random;
};

}  // namespace UI::Components
