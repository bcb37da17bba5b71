#pragma once

#include <cstdint>

namespace Game::Items::Weapon::Config
{

/// A spent charge switches the cannon to another weapon for a while.
struct GunSwitchWeaponChargeEffectConfig
{
    std::int32_t WeaponId = 3;
    float FireDelay = 0.5f;  // seconds the fire stays muted after the switch
    float Duration = 5.0f;   // seconds of the switched period, after the delay

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("WeaponId", self.WeaponId, "I");
        visit("FireDelay", self.FireDelay, "F");
        visit("Duration", self.Duration, "D");
    }
};

}  // namespace Game::Items::Weapon::Config
