#pragma once

#include "src/core/config/RemoteConfigs.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Game::Items::Weapon::Config
{

/// What the item model and the upgrade screens read of any weapon, whatever its concrete record.
class AWeaponConfig : public ::Game::Config::RemoteConfigs
{
public:
    /// Diamond prices by item level: the upgrade from level k to k + 1 costs entry k - 1.
    virtual const std::vector<std::int32_t>& UpgradePrices() const = 0;
    virtual std::int32_t UserLevelToUnlock() const = 0;
    /// The item level from which each tier counts as opened.
    virtual const std::vector<std::int32_t>& WeaponImprovementsLevelUnlocked() const = 0;
    virtual float StartStatValue() const = 0;
    virtual float UpgradeStatRatio() const = 0;

    /// The price of the upgrade from `level` to the next. Levels past the table pay its last entry; an
    /// empty table sells nothing (empty result), so a remote text that drops the prices cannot break a sheet.
    std::optional<std::int32_t> GetUpgradePrice(std::int32_t level) const;

protected:
    AWeaponConfig() = default;
    AWeaponConfig(const AWeaponConfig&) = default;
    AWeaponConfig& operator=(const AWeaponConfig&) = default;
};

}  // namespace Game::Items::Weapon::Config
