#pragma once

// The power-up kinds belong to the items, but the drop table of the remote configuration keys its
// weights by them, so the enumeration lives down here where both can see it.
namespace Game::PowerUps
{

/// Saved nowhere; passed and configured as these integers, so the numbers never change.
enum class PowerUpType : int
{
    CoinPack = 0,
    ExtraCannon = 1,
    GhostCannon = 2,
    Freeze = 3,
    SplitBullets = 4,
    WeaponSpeedUp = 20,
};

}  // namespace Game::PowerUps
