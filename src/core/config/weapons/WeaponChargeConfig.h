#pragma once

#include "src/core/config/weapons/WeaponChargeEffectType.h"
#include "src/core/config/weapons/WeaponChargeRefillType.h"

#include <string>

namespace Game::Items::Weapon::Config
{

/// A weapon's charge. The two texts are nested JSON (single quotes allowed) whose record the type picks;
/// they are parsed only by the processor of that type, so an empty text simply gives that record's defaults.
struct WeaponChargeConfig
{
    bool IsEnabled = false;
    float StartAmount = 0.0f;  // when the weapon is built
    float MaxAmount = 0.0f;
    WeaponChargeRefillType ChargeRefillType = WeaponChargeRefillType::None;
    std::string ChargeRefillConfig;
    WeaponChargeEffectType ChargeEffectType = WeaponChargeEffectType::None;
    std::string ChargeEffectConfig;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("IsEnabled", self.IsEnabled, "E");
        visit("StartAmount", self.StartAmount, "S");
        visit("MaxAmount", self.MaxAmount, "M");
        visit("ChargeRefillType", self.ChargeRefillType, "T");
        visit("ChargeRefillConfig", self.ChargeRefillConfig, "C");
        visit("ChargeEffectType", self.ChargeEffectType, "F");
        visit("ChargeEffectConfig", self.ChargeEffectConfig, "H");
    }
};

}  // namespace Game::Items::Weapon::Config
