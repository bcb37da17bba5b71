#pragma once

namespace Game::Items::Ability
{

/// When an ability starts. Every ability of the game is charged by holding the finger.
enum class AbilityActivateType : int
{
    LevelStart = 0,
    Passive = 1,
    Charge = 2,
    LevelComplete = 3,
};

}  // namespace Game::Items::Ability
