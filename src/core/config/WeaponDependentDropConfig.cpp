/*
 * Builds the starting power-up weights; they sum to 6, so a coin pack takes four drops in six on
 * average.
 */
#include "src/core/config/WeaponDependentDropConfig.h"

namespace Game::Config
{

PowerUpDropWeights DefaultPowerUpDropWeights()
{
    using PowerUps::PowerUpType;
    PowerUpDropWeights weights;
    weights.Add(PowerUpType::CoinPack, 4);
    weights.Add(PowerUpType::ExtraCannon, 0);
    weights.Add(PowerUpType::GhostCannon, 1);
    weights.Add(PowerUpType::Freeze, 1);
    weights.Add(PowerUpType::SplitBullets, 0);
    return weights;
}

}  // namespace Game::Config
