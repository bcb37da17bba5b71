/*
 * Limits haptic pulses to one per interval; Awake picks the interval by platform and each accepted
 * call moves the next allowed time on.
 */
#include "src/frameworks/uikit/HapticController.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/os/Haptics.h"

namespace Pelacor::Optimisation::Common::Haptics
{

void HapticController::Awake()
{
    Platform::Runtime& runtime = Platform::Runtime::Current();
    Platform::SceneObject& object = GetSceneObject();
    // Detached first, so that a parent destroyed with its scene cannot take this object along.
    object.SetParent(nullptr);
    runtime.Scenes().KeepAcrossLoads(object);
    hapticInterval = runtime.GetDevice().IsAndroid ? minHapticIntervalAndroid : minHapticIntervaliOS;
}

void HapticController::DoHapticMedium()
{
    Platform::Runtime& runtime = Platform::Runtime::Current();
    const double now = runtime.GetClock().RealtimeSinceStartup();
    if (now < nextHapticTime)
        return;
    if (Platform::Haptics* haptics = runtime.TryGetService<Platform::Haptics>())
        haptics->Play(Platform::HapticPreset::MediumImpact);
    // At 0.2 s, a call at 10.0 blocks calls until about 10.2; blocked calls do not extend that.
    nextHapticTime = now + static_cast<double>(hapticInterval);
}

}  // namespace Pelacor::Optimisation::Common::Haptics
