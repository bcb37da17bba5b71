#pragma once

#include <string>

namespace Game::Items::Weapon::Config
{

/// Refill by drops: a bullet hit may request a drop, and picking it up adds charge.
struct HitDropWeaponChargeRefillConfig
{
    std::string DropId = "drop_BFG";  // the generic drop requested
    float DropChance = 0.25f;         // 0..1, per bullet hit
    float ChargeAmountByDrop = 5.0f;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("DropId", self.DropId, "I");
        visit("DropChance", self.DropChance, "C");
        visit("ChargeAmountByDrop", self.ChargeAmountByDrop, "A");
    }
};

}  // namespace Game::Items::Weapon::Config
