#pragma once

#include "src/core/config/RemoteConfigs.h"

#include <cstdint>

namespace Game::Revive
{

/// When a run that was already revived may be revived again, and for how many diamonds. Keys are the field
/// names. With the defaults the weekly window runs from Saturday 00:00 to Monday 00:00, UTC.
class ProgressiveReviveConfig final : public Config::RemoteConfigs
{
public:
    bool IsFeatureEnabled = true;
    std::int32_t LevelToUnlock = 40;  // lowest saved level number with repeated revives
    std::int32_t StartCost = 100;     // diamonds of the first paid repeat
    std::int32_t CostMultiplier = 2;  // growth of the cost per further revive
    std::int32_t MaxMultiplyCount = 7;
    bool IsEventMode = true;              // repeated revives only inside the weekly window
    std::int32_t EventDayStart = 6;       // Sunday = 0 to Saturday = 6
    std::int32_t EventHourStart = 0;      // 0 to 23, UTC
    std::int32_t EventDurationHours = 48;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("IsFeatureEnabled", self.IsFeatureEnabled);
        visit("LevelToUnlock", self.LevelToUnlock);
        visit("StartCost", self.StartCost);
        visit("CostMultiplier", self.CostMultiplier);
        visit("MaxMultiplyCount", self.MaxMultiplyCount);
        visit("IsEventMode", self.IsEventMode);
        visit("EventDayStart", self.EventDayStart);
        visit("EventHourStart", self.EventHourStart);
        visit("EventDurationHours", self.EventDurationHours);
    }
};

}  // namespace Game::Revive
