#include "src/screens/level_end/CoinMultiplierLights.h"

#include "platform/render/Animator.h"

namespace UI::Panels
{

void CoinMultiplierLights::OnEnable()
{
    for (std::size_t i = 0; i < LightAnimators.size(); ++i)
        if (Platform::Animator* light = LightAnimators[i].Get())
            light->SetFloat(OffsetParameter, static_cast<float>(2 - static_cast<int>(i % 3)) / 3.0f);
    StopAllRoutines();
    StartRoutine(BlinkTogetherLater());
}

Platform::Routine CoinMultiplierLights::BlinkTogetherLater()
{
    // Hosted on this component: the routine dies with it, so `this` is alive at every step.
    co_await Platform::WaitSeconds(WaitDuration);
    for (const Platform::WeakRef<Platform::Animator>& light : LightAnimators)
        if (Platform::Animator* animator = light.Get())
            animator->SetFloat(OffsetParameter, 0.0f);
}

}  // namespace UI::Panels
