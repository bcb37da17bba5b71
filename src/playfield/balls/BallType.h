#pragma once

namespace Game::Ball
{

/// Saved nowhere, but the numbers are the ones the signals and the boss catalogue name.
enum class BallType : int
{
    Normal = 0,
    PowerUp = 1,
    BossEight = 2,
    BossFloat = 3,
    BossRoll = 4,
};

}  // namespace Game::Ball
