/*
 * Holds the barrier's prices, unlock level, tier thresholds and stat numbers, with defaults for
 * each. Shared item code reads them through the getters of AAbilityConfig, while Fields offers the
 * same members to a visitor under a long and a one-letter name.
 */
#pragma once

#include "src/items/model/AAbilityConfig.h"

#include <cstdint>
#include <vector>

namespace Game::Items::Ability
{

/// The barrier ability's remote configuration.
class BarrierConfig final : public AAbilityConfig
{
public:
    // Going from level 2 to 3 costs 250; from level 4 on, GetUpgradePrice answers 1250.
    std::vector<std::int32_t> UpgradeCosts = {100, 250, 675, 1250};
    std::int32_t LevelToUnlock = 31;
    // At level 3 the first three tiers are open, indices 0 to 2.
    std::vector<std::int32_t> ImprovementsLevelUnlock = {1, 2, 3, 4, 5};
    float StartStat = 0.0f;    // item stat at level 0
    float UpgradeStat = 0.0f;  // item stat gained per level

    const std::vector<std::int32_t>& UpgradePrices() const override { return UpgradeCosts; }
    std::int32_t UserLevelToUnlock() const override { return LevelToUnlock; }
    const std::vector<std::int32_t>& AbilityImprovementsLevelUnlocked() const override { return ImprovementsLevelUnlock; }
    float StartStatValue() const override { return StartStat; }
    float UpgradeStatRatio() const override { return UpgradeStat; }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("UpgradeCosts", self.UpgradeCosts, "C");
        visit("LevelToUnlock", self.LevelToUnlock, "U");
        visit("ImprovementsLevelUnlock", self.ImprovementsLevelUnlock, "I");
        visit("StartStat", self.StartStat, "S");
        visit("UpgradeStat", self.UpgradeStat, "P");
    }
};

}  // namespace Game::Items::Ability
