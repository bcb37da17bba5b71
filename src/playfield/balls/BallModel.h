#pragma once

#include "src/playfield/balls/BallState.h"
#include "src/playfield/balls/BallType.h"

#include "platform/core/Math.h"

#include <cstdint>

namespace Game::Ball
{

/// One ball in play. A pooled ball object keeps its model by value and gets a fresh one at every reuse,
/// so pointers handed out in signals stay valid while the object lives; `Id` tells two balls apart
/// across reuses (a bullet remembers the ids it has hit, not addresses).
class BallModel
{
public:
    BallModel() = default;
    BallModel(Ball::BallType ballType, BallState state, std::int32_t level, std::int64_t value);

    std::uint64_t Id = 0;  // 0 for a default-made model, unique from 1 for every model the factory builds
    Ball::BallType BallType = Ball::BallType::Normal;
    BallState State = BallState::None;
    std::int32_t Level = 0;  // 0..3: a ball of level n stands for 2^n smallest balls; bosses have 0
    std::int64_t OriginalValue = 0;
    std::int64_t Value = 0;  // remaining hit points, the number on the ball
    Platform::Vector2 SpawnPosition;  // decides which wall ends an off-screen entry
    bool IsMovingOffScreen = false;   // still outside a side wall: the wall rule must not push it back

    /// Chooses the bounce speed, shake and sound: a power-up ball bounces like a smallest ball.
    std::int32_t BounceLevel() const { return BallType == Ball::BallType::PowerUp ? 0 : Level; }
    /// 2^Level: the size units the spawner counts.
    std::int32_t GetContainedBallSize() const;
};

}  // namespace Game::Ball
