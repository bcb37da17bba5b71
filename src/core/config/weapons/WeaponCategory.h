#pragma once

#include <cstdint>

namespace Game::Items::Weapon::Config
{

/// Saved and sent as the integer; steps of 256. No rule of the game reads it.
enum class WeaponCategory : std::int32_t
{
    Default = 0,
    Pistol = 256,
    Rifle = 512,
    MiniGun = 768,
    SniperRifle = 1024,
    SuperGun = 1280,
    Special = 1536,
};

}  // namespace Game::Items::Weapon::Config
