#pragma once

#include "src/core/config/RemoteConfigs.h"

#include <cstdint>

namespace Game::Config
{

/// When the booster offer may be shown before a level. Delivered under the short keys. The booster
/// subsystem's own tuning (damage and charge factors, the offered types) joins this record with it.
class BoostersConfig final : public RemoteConfigs
{
public:
    bool BoostersEnabled = true;
    std::int32_t LevelToShow = 50;  // lowest current level number that may see the offer

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("BoostersEnabled", self.BoostersEnabled, "E");
        visit("LevelToShow", self.LevelToShow, "L");
    }
};

}  // namespace Game::Config
