/*
 * Supplies the default weapon-specific drop entry and the cup and star thresholds, which
 * PowerUpDropsConfig takes as initial member values.
 */
#include "src/core/config/PowerUpDropsConfig.h"

namespace Game::Config
{

std::vector<WeaponDependentDropConfig> PowerUpDropsConfig::DefaultWeaponDropConfigs()
{
    WeaponDependentDropConfig speedUpWeapon;
    speedUpWeapon.WeaponId = 4;
    // A new entry starts from the main table's weights; without clearing, those power-ups would
    // remain beside the speed-up.
    speedUpWeapon.DropConfigs.Clear();
    speedUpWeapon.DropConfigs.Add(PowerUps::PowerUpType::WeaponSpeedUp, 1);
    return {speedUpWeapon};
}

Data::DataDictionary<Data::InventoryType, LevelProgressDrop> PowerUpDropsConfig::DefaultProgressDropConfigs()
{
    Data::DataDictionary<Data::InventoryType, LevelProgressDrop> progress;
    progress.Add(Data::InventoryType::Cup, LevelProgressDrop{});
    progress.Add(Data::InventoryType::Star, LevelProgressDrop{});
    return progress;
}

}  // namespace Game::Config
