#pragma once

#include "src/core/data/IPlayerData.h"

#include <cstdint>

namespace Game::Data
{

/// The store's free diamonds for adverts.
class StoreDiamondsForAdsData final : public IPlayerData
{
public:
    std::int32_t AdsAvailableCount = 0;
    std::int64_t LastAdsTime = 0;  // Unix seconds

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("AdsAvailableCount", self.AdsAvailableCount);
        visit("LastAdsTime", self.LastAdsTime);
    }
};

}  // namespace Game::Data
