#pragma once

#include <cstdint>

namespace Game::Items::Weapon::Config
{

/// Chooses what a full charge does and the nested record its text parses into.
enum class WeaponChargeEffectType : std::int32_t
{
    None = 0,
    GunSwitch = 1,         // GunSwitchWeaponChargeEffectConfig
    DamageMultiplier = 2,  // DamageMultiplierWeaponChargeEffectConfig
};

}  // namespace Game::Items::Weapon::Config
