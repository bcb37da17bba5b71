#pragma once

#include "platform/core/Component.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/core/WeakRef.h"

#include <functional>
#include <vector>

namespace Platform
{
class Animator;
}

namespace Platform::UI
{
class Text;
}

namespace UI::Panels
{

/// The built-in coin multiplier's reel: it spins past the other multipliers and a near miss and lands
/// on the target. Where the animation lands is its own business; the caller pays the target. Both
/// calls back run on real time, so they come even while the game stands still.
class CoinMultiplierSpin final : public Platform::Component
{
public:
    static constexpr const char* SpinState = "Spin";
    static constexpr double StopSeconds = 1.75;
    static constexpr double EndSeconds = 4.0;
    static constexpr int MultiplierCount = 3;  // the reel reads x1, x2, x3

    // Set on the template.
    Platform::WeakRef<Platform::UI::Text> TargetItem;
    Platform::WeakRef<Platform::UI::Text> NearMissItem;
    std::vector<Platform::WeakRef<Platform::UI::Text>> OtherItems;
    Platform::WeakRef<Platform::Animator> Animator;

    /// Runs `onStop` when the reel stops and `onEnd` when its animation has ended. A spin started
    /// while one runs replaces it.
    void StartSpin(int target, std::function<void()> onStop, std::function<void()> onEnd);

    void Awake() override;

private:
    static Platform::Routine Spin(Platform::WeakRef<CoinMultiplierSpin> self, std::function<void()> onStop, std::function<void()> onEnd);

    Platform::Random random;
    Platform::RoutineHandle running;
};

}  // namespace UI::Panels
