#include "src/screens/components/BadgeComponent.h"

#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace UI::Components
{

void BadgeComponent::Awake() { m_random.Reseed(GetInstanceId()); }

void BadgeComponent::OnEnable()
{
    StopWiggling();
    StartRoutine(Wiggle());
}

void BadgeComponent::OnDisable() { StopWiggling(); }

void BadgeComponent::StopWiggling()
{
    StopAllRoutines();
    // Completed rather than dropped: a shake and a punch end where they began, so the badge is left
    // upright at its own size instead of frozen mid-wiggle.
    if (Platform::TweenManager* tweens = Platform::TweenManager::TryCurrent())
        tweens->KillTarget(static_cast<const void*>(&GetTransform()), true);
}

Platform::Routine BadgeComponent::Wiggle()
{
    co_await Platform::WaitSeconds(m_random.FloatBetween(0.0f, FirstWaitMax));
    while (true)
    {
        Platform::Transform& transform = GetTransform();
        Platform::TransformTweens::ShakeRotation(transform, WiggleDuration, {0.0f, 0.0f, ShakeDegrees}, 0, 90.0f, true);
        const float punch = m_random.FloatBetween(PunchMin, PunchMax);
        Platform::TransformTweens::PunchScale(transform, {punch, punch, punch}, WiggleDuration, 0, 1.0f);
        co_await Platform::WaitSeconds(WiggleDuration);
        co_await Platform::WaitSeconds(m_random.FloatBetween(PauseMin, PauseMax));
    }
}

}  // namespace UI::Components
