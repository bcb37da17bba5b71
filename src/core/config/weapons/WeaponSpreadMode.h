#pragma once

#include <cstdint>

namespace Game::Items::Weapon::Config
{

/// How the bullets of one shot take their directions within the fan.
enum class WeaponSpreadMode : std::int32_t
{
    Random = 0,    // each bullet a random direction
    Straight = 1,  // evenly across the fan by the bullet's index in the shot
};

}  // namespace Game::Items::Weapon::Config
