#pragma once

#include "src/core/config/RemoteConfigs.h"

#include <cstdint>
#include <vector>

namespace Game::Config
{

/// The end-of-level reward spinner, and the bonus diamonds a run collects for it. Keys are the field names.
class MultiplySpinnerConfig final : public RemoteConfigs
{
public:
    bool Enabled = false;  // spinner form of both end screens
    std::vector<float> MultiplierWinValues{1.5f, 2.0f, 3.0f};
    std::vector<float> MultiplierLoseValues{1.5f, 2.5f, 3.0f};
    std::int32_t LevelCompleteDiamondsCount = 10;
    std::int32_t LevelLoseDiamondsMax = 50;
    std::int32_t AddDiamondOnLosePercent = 25;  // chance that a burst smallest ball adds a bonus diamond
    std::int32_t BonusDiamondsAfter = 5;
    float BonusCoinsDivider = 2.5f;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("Enabled", self.Enabled);
        visit("MultiplierWinValues", self.MultiplierWinValues);
        visit("MultiplierLoseValues", self.MultiplierLoseValues);
        visit("LevelCompleteDiamondsCount", self.LevelCompleteDiamondsCount);
        visit("LevelLoseDiamondsMax", self.LevelLoseDiamondsMax);
        visit("AddDiamondOnLosePercent", self.AddDiamondOnLosePercent);
        visit("BonusDiamondsAfter", self.BonusDiamondsAfter);
        visit("BonusCoinsDivider", self.BonusCoinsDivider);
    }
};

}  // namespace Game::Config
