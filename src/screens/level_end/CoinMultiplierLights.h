#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/WeakRef.h"

#include <vector>

namespace Platform
{
class Animator;
}

namespace UI::Panels
{

/// The bulbs round the coin multiplier: they chase each other a third of a cycle apart while the reel
/// turns, then blink together.
class CoinMultiplierLights final : public Platform::Component
{
public:
    static constexpr const char* OffsetParameter = "Offset";

    float WaitDuration = 3.5f;  // game seconds of chasing
    std::vector<Platform::WeakRef<Platform::Animator>> LightAnimators;

    void OnEnable() override;

private:
    Platform::Routine BlinkTogetherLater();
};

}  // namespace UI::Panels
