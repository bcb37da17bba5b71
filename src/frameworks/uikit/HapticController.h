#pragma once

#include "src/frameworks/util/SingletonMB.h"

namespace Pelacor::Optimisation::Common::Haptics
{

/// A medium haptic pulse at most once per interval of real time, however many callers ask: 0.2 s on
/// Android (its motors blur faster pulses into a buzz), 0.01 s elsewhere. Real time because the motor
/// does not pause with play: a paused game must not hold pulses back. The player's vibration switch
/// lives in the platform's haptics service: while it is off the pulse does nothing, but the interval
/// bookkeeping still runs. Lives across scene changes from its creation on.
class HapticController final : public ::Kitloom::Assembly::Tools::SingletonMB<HapticController>
{
public:
    void DoHapticMedium();

    float HapticInterval() const { return hapticInterval; }
    double NextHapticTime() const { return nextHapticTime; }

    void Awake() override;

private:
    float minHapticIntervaliOS = 0.01f;
    float minHapticIntervalAndroid = 0.2f;
    double nextHapticTime = 0.0;  // real seconds since start-up, as the clock reads them at the call
    float hapticInterval = 0.0f;
};

}  // namespace Pelacor::Optimisation::Common::Haptics
