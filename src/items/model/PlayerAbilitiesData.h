#pragma once

#include "src/core/data/IPlayerData.h"

#include <cstdint>

namespace Game::Items::Ability
{

/// Saved under "OrbBurst_PlayerAbilitiesData".
class PlayerAbilitiesData final : public Data::IPlayerData
{
public:
    std::int32_t TotalUsedCount = 0;  // every ability start the player ever made

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("TotalUsedCount", self.TotalUsedCount);
    }
};

}  // namespace Game::Items::Ability
