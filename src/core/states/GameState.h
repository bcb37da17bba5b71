#pragma once

namespace Game::GameStates
{

/// Saved nowhere, but its numbers are fixed: the game's analytics and signals carry them.
enum class GameState : int
{
    None = 0,
    Waiting = 1,
    StartPlay = 2,
    Playing = 3,
    Paused = 4,
    SecondChance = 5,
    GameOver = 6,
    LevelComplete = 7,
};

}  // namespace Game::GameStates
