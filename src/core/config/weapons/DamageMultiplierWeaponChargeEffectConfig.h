#pragma once

namespace Game::Items::Weapon::Config
{

/// The charge raises the bullets' damage and decays steadily.
struct DamageMultiplierWeaponChargeEffectConfig
{
    float ChargeToDamageFactor = 0.03f;     // damage multiplier = 1 + charge x factor
    float ChargeDegradationSpeed = 50.0f;  // charge lost per second

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("ChargeToDamageFactor", self.ChargeToDamageFactor, "F");
        visit("ChargeDegradationSpeed", self.ChargeDegradationSpeed, "D");
    }
};

}  // namespace Game::Items::Weapon::Config
