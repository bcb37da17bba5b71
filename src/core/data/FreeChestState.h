#pragma once

namespace Game::Data
{

/// Saved as these integers: the numbers never change.
enum class FreeChestState : int
{
    None = 0,
    ReadyToClaim = 10,
    Cooldown = 20,
    Invalid = 30,  // the chest button's value before its first refresh; the chest itself never reports it
    Claiming = 40,
};

}  // namespace Game::Data
