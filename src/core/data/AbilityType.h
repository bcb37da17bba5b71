#pragma once

// The ability kinds belong to the items, but saved records of the game core list them, so the
// enumeration lives down here where both can see it.
namespace Game::Items::Ability
{

/// Saved as these integers: the numbers never change.
enum class AbilityType : int
{
    None = 0,
    ShockWave = 1,
    Barrier = 2,
    Laser = 3,
    Turret = 4,
};

}  // namespace Game::Items::Ability
