/*
 * Holds the saved state of the free chest and lists its fields by name for whatever visits them.
 */
#pragma once

#include "src/core/data/IPlayerData.h"
#include "src/core/data/FreeChestState.h"

#include <cstdint>

namespace Game::Data
{

/// The free chest.
class FreeChestData final : public IPlayerData
{
public:
    FreeChestState State = FreeChestState::None;
    std::int32_t ClaimedChestCount = 0;
    double NextGiftTime = 0.0;  // Unix seconds

    // Self may be const or not, so one list can serve both writing and reading.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("State", self.State);
        visit("ClaimedChestCount", self.ClaimedChestCount);
        visit("NextGiftTime", self.NextGiftTime);
    }
};

}  // namespace Game::Data
