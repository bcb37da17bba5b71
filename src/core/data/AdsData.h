#pragma once

#include "src/core/data/IPlayerData.h"

namespace Game::Data
{

/// The interstitial grace period of a new install.
class AdsData final : public IPlayerData
{
public:
    bool IsInterGradePeriodOver = true;
    float TimeWithoutInters = 0.0f;  // seconds

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("IsInterGradePeriodOver", self.IsInterGradePeriodOver);
        visit("TimeWithoutInters", self.TimeWithoutInters);
    }
};

}  // namespace Game::Data
