#pragma once

#include "platform/core/Component.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"

namespace UI::Components
{

/// The "something new" badge: while enabled it wiggles now and then (a rotation shake with a scale
/// punch), after a first random pause so that badges side by side do not move in step. Game time: the
/// badges rest while play is paused.
class BadgeComponent final : public Platform::Component
{
public:
    static constexpr float FirstWaitMax = 2.0f;     // seconds
    static constexpr float WiggleDuration = 0.5f;   // seconds
    static constexpr float ShakeDegrees = 25.0f;    // about z
    static constexpr float PunchMin = 0.01f;        // scale added on all three axes
    static constexpr float PunchMax = 0.2f;
    static constexpr float PauseMin = 2.0f;         // seconds between wiggles
    static constexpr float PauseMax = 5.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StopWiggling();
    Platform::Routine Wiggle();

    // Its own stream: a badge on screen must not shift the game's draws.
    Platform::Random m_random;
};

}  // namespace UI::Components
