#pragma once

#include "src/core/config/RemoteConfigs.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Game::Items::Ability
{

/// The remote configuration every ability shares: when it is given, what its upgrades cost, which item
/// level opens each tier and the item stat. Each ability's configuration adds its tier table.
class AAbilityConfig : public ::Game::Config::RemoteConfigs
{
public:
    /// Diamond prices by item level: the upgrade from level k to k + 1 costs entry k - 1.
    virtual const std::vector<std::int32_t>& UpgradePrices() const = 0;
    /// The player's level (the current level number) from which the ability is announced and given.
    virtual std::int32_t UserLevelToUnlock() const = 0;
    /// The item level that opens each tier; the last entry is the highest level that can be bought.
    virtual const std::vector<std::int32_t>& AbilityImprovementsLevelUnlocked() const = 0;
    virtual float StartStatValue() const = 0;
    virtual float UpgradeStatRatio() const = 0;

    /// The price of the upgrade from `level` to the next. Levels past the table pay its last entry; an
    /// empty table sells nothing (empty result), so a remote text that drops the prices cannot break a sheet.
    std::optional<std::int32_t> GetUpgradePrice(std::int32_t level) const;

protected:
    AAbilityConfig() = default;
    AAbilityConfig(const AAbilityConfig&) = default;
    AAbilityConfig& operator=(const AAbilityConfig&) = default;
};

}  // namespace Game::Items::Ability
