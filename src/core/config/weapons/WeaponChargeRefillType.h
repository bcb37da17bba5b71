#pragma once

#include <cstdint>

namespace Game::Items::Weapon::Config
{

/// Chooses the refill rule of a weapon's charge and the nested record its text parses into.
enum class WeaponChargeRefillType : std::int32_t
{
    None = 0,
    HitChargeDrop = 1,  // HitDropWeaponChargeRefillConfig
    HitAccuracy = 2,    // HitAccuracyWeaponRefillConfig
};

}  // namespace Game::Items::Weapon::Config
