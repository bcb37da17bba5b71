#pragma once

#include <cstdint>

namespace Game::Items::Weapon::Config
{

/// A weapon's magazine; a disabled one means unlimited ammunition.
struct WeaponAmmoConfig
{
    bool IsEnabled = false;
    std::int32_t StartAmount = 0;  // when the weapon is built
    std::int32_t MaxAmount = 0;
    float ReloadTime = 0.0f;  // seconds of game time for a full reload

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("IsEnabled", self.IsEnabled, "E");
        visit("StartAmount", self.StartAmount, "S");
        visit("MaxAmount", self.MaxAmount, "M");
        visit("ReloadTime", self.ReloadTime, "R");
    }
};

}  // namespace Game::Items::Weapon::Config
