/*
 * Runs a damped spring on an icon's scale. Kick adds speed and remembers the rest scale, Step
 * advances the motion and writes it through Apply, and Stop ends it when the spring settles or
 * another icon is kicked.
 */
#include "src/screens/bursts/CounterPulse.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Game::Fx
{
namespace
{
// Short steps keep the spring stable at any frame length.
constexpr float MaxStepSeconds = 1.0f / 120.0f;
constexpr float RestOffset = 0.002f;
constexpr float RestVelocity = 0.02f;
}  // namespace

void CounterPulse::Kick(Platform::SceneObject& target)
{
    if (active && icon.Get() != &target)
        Stop();
    if (!active)
    {
        icon = &target;
        // Read only while idle: in mid-swell the enlarged scale would be taken for the rest scale.
        restScale = target.GetTransform().GetLocalScale();
        offset = 0.0f;
        velocity = 0.0f;
        active = true;
    }
    velocity += KickSpeed;
    // A dense stream must not fling the icon: the speed that would carry it past the swell limit is dropped.
    velocity = std::min(velocity, MaxSwell * std::sqrt(Stiffness));
}

void CounterPulse::Step(float seconds)
{
    if (!active)
        return;
    if (icon.Get() == nullptr)
    {
        active = false;
        return;
    }
    float left = std::max(seconds, 0.0f);
    while (left > 0.0f)
    {
        const float step = std::min(left, MaxStepSeconds);
        // The offset uses the speed just updated: after one kick from rest, a full step gives 5 -
        // 22 * 5 / 120 = 4.08 and an offset of 0.034.
        velocity += (-Stiffness * offset - Damping * velocity) * step;
        offset = std::clamp(offset + velocity * step, -MaxSwell, MaxSwell);
        left -= step;
    }
    // Both must be small, as a swinging spring crosses zero offset at speed and stands still at
    // its peak.
    if (std::fabs(offset) < RestOffset && std::fabs(velocity) < RestVelocity)
    {
        Stop();
        return;
    }
    Apply();
}

void CounterPulse::Stop()
{
    offset = 0.0f;
    velocity = 0.0f;
    if (active)
        Apply();
    active = false;
}

void CounterPulse::Apply() const
{
    Platform::SceneObject* target = icon.Get();
    if (target == nullptr)
        return;
    const float factor = 1.0f + offset;
    target->GetTransform().SetLocalScale({restScale.x * factor, restScale.y * factor, restScale.z});
}

}  // namespace Game::Fx
