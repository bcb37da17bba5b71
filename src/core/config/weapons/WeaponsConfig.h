#pragma once

#include "src/core/config/RemoteConfigs.h"
#include "src/core/config/weapons/WeaponConfig.h"

#include <cstdint>
#include <vector>

namespace Game::Items::Weapon::Config
{

/// Every weapon the cannon can carry, and the switch that lets the player use the configurable ones.
class WeaponsConfig final : public ::Game::Config::RemoteConfigs
{
public:
    bool WeaponsEnabled = false;  // off: only the default cannon (weapon 0) plays
    std::vector<WeaponConfig> WeaponConfigs = DefaultWeaponConfigs();

    /// The seven built-in weapons, 0 to 6; 3 and 6 are only switched to by the charge effects of 2 and 4.
    static std::vector<WeaponConfig> DefaultWeaponConfigs();

    /// The first weapon with that id, or null.
    const WeaponConfig* FindWeaponConfig(std::int32_t id) const;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("WeaponsEnabled", self.WeaponsEnabled, "E");
        visit("WeaponConfigs", self.WeaponConfigs, "W");
    }
};

}  // namespace Game::Items::Weapon::Config
