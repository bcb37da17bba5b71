#pragma once

namespace Game::Data
{

/// Coin upgrades of the cannon. Saved as these integers: the numbers never change.
enum class UpgradeType : int
{
    None = 0,
    FireSpeed = 10,
    FirePower = 20,
    CoinMultiplier = 30,
    OfflineCoinMultiplier = 40,
    Health = 50,
};

}  // namespace Game::Data
