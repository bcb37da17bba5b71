#pragma once

#include "src/core/config/LevelProgressDrop.h"
#include "src/core/config/RemoteConfigs.h"
#include "src/core/config/WeaponDependentDropConfig.h"
#include "src/core/data/DataDictionary.h"
#include "src/core/data/InventoryType.h"

#include <vector>

namespace Game::Config
{

/// The drop table: which power-up a power-up ball leaves, per equipped weapon, and the level progress at
/// which cups and stars drop. Keys are the short keys. A delivered dictionary replaces the default pairs
/// whole; a delivered weapon entry starts from the main table's weights.
class PowerUpDropsConfig final : public RemoteConfigs
{
public:
    float CoinMultiplier = 0.5f;  // share of the coin-pack power-up's budget
    PowerUpDropWeights DropConfigs = DefaultPowerUpDropWeights();
    std::vector<WeaponDependentDropConfig> WeaponDropConfigs = DefaultWeaponDropConfigs();
    Data::DataDictionary<Data::InventoryType, LevelProgressDrop> ProgressDropConfigs = DefaultProgressDropConfigs();

    /// Weapon 4 drops only its speed-up.
    static std::vector<WeaponDependentDropConfig> DefaultWeaponDropConfigs();
    /// Cup and Star with the default thresholds.
    static Data::DataDictionary<Data::InventoryType, LevelProgressDrop> DefaultProgressDropConfigs();

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("CoinMultiplier", self.CoinMultiplier, "M");
        visit("DropConfigs", self.DropConfigs, "C");
        visit("WeaponDropConfigs", self.WeaponDropConfigs, "W");
        visit("ProgressDropConfigs", self.ProgressDropConfigs, "P");
    }
};

}  // namespace Game::Config
