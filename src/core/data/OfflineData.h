#pragma once

#include "src/core/data/IPlayerData.h"

namespace Game::Data
{

/// When offline earnings were last paid.
class OfflineData final : public IPlayerData
{
public:
    double LastPayoutTime = 0.0;  // Unix seconds

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("LastPayoutTime", self.LastPayoutTime);
    }
};

}  // namespace Game::Data
