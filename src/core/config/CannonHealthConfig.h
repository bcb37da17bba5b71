#pragma once

#include "src/core/config/RemoteConfigs.h"

#include <cstdint>

namespace Game::Config
{

/// Switches cannon health on and tunes it. Keys are the field names.
class CannonHealthConfig final : public RemoteConfigs
{
public:
    bool HealthEnabled = false;         // off: the first ball to hit the main cannon ends the run
    bool HealthUpgradeEnabled = false;  // full health comes from the Health upgrade level
    float UpgradeHealthRatio = 2.0f;    // full health = ratio x (Health upgrade level + 1)
    bool RepairButtonEnabled = false;
    std::int32_t RepairPercentage = 100;  // share of full health a repair restores
    float FullHealth = 0.0f;              // full health while health upgrades are off
    bool UseFlatDamage = false;           // a ball costs EnemyDamage instead of its value
    float EnemyDamage = 1.0f;
    std::int32_t AdditionalMinVisibleBallsCount = 0;
    std::int32_t AdditionalMaxVisibleBallsCount = 0;
    float CannonDamageImmortalityTime = 0.5f;  // seconds of ghost time after a ball costs health

    bool UpgradesActive() const { return HealthEnabled && HealthUpgradeEnabled; }
    bool HealActive() const { return HealthEnabled && RepairButtonEnabled; }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("HealthEnabled", self.HealthEnabled);
        visit("HealthUpgradeEnabled", self.HealthUpgradeEnabled);
        visit("UpgradeHealthRatio", self.UpgradeHealthRatio);
        visit("RepairButtonEnabled", self.RepairButtonEnabled);
        visit("RepairPercentage", self.RepairPercentage);
        visit("FullHealth", self.FullHealth);
        visit("UseFlatDamage", self.UseFlatDamage);
        visit("EnemyDamage", self.EnemyDamage);
        visit("AdditionalMinVisibleBallsCount", self.AdditionalMinVisibleBallsCount);
        visit("AdditionalMaxVisibleBallsCount", self.AdditionalMaxVisibleBallsCount);
        visit("CannonDamageImmortalityTime", self.CannonDamageImmortalityTime);
    }
};

}  // namespace Game::Config
