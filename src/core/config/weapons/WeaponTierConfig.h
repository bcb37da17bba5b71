#pragma once

#include "src/core/config/weapons/WeaponAmmoConfig.h"
#include "src/core/config/weapons/WeaponChargeConfig.h"
#include "src/core/config/weapons/WeaponSpreadConfig.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Game::Items::Weapon::Config
{

/// One tier of a weapon: what it fires, how often and with which magazine, charge and spawn object.
struct WeaponTierConfig
{
    std::string ViewId = "weapon_view_default";  // the weapon view shown on the cannon
    float DelayBetweenShoots = 0.1f;             // seconds of game time; bullets per second = 1 / this
    float CannonMoveSpeedToShoot = 0.0f;         // above 0: no shot while the cannon moves at least this fast
    std::int32_t BulletsPerShot = 1;
    std::int32_t BulletTypeId = 1;              // BulletConfig.Id of the bullets fired
    std::optional<WeaponSpreadConfig> Spread;   // none: straight up from the fire anchor
    std::optional<WeaponAmmoConfig> Ammo;       // none: unlimited
    std::optional<WeaponChargeConfig> Charge;   // none: no charge
    std::int32_t SpawnObjectId = 0;             // spawned when the menu state is entered; 0 = none

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("ViewId", self.ViewId, "V");
        visit("DelayBetweenShoots", self.DelayBetweenShoots, "D");
        visit("CannonMoveSpeedToShoot", self.CannonMoveSpeedToShoot, "E");
        visit("BulletsPerShot", self.BulletsPerShot, "S");
        visit("BulletTypeId", self.BulletTypeId, "B");
        visit("Spread", self.Spread, "P");
        visit("Ammo", self.Ammo, "M");
        visit("Charge", self.Charge, "C");
        visit("SpawnObjectId", self.SpawnObjectId, "O");
    }
};

}  // namespace Game::Items::Weapon::Config
