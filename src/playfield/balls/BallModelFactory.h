#pragma once

#include "src/playfield/balls/BallModel.h"

namespace Game::Ball
{

/// Every creator of a ball (edge spawns, splits, bosses, balls a boss releases) goes through here, so each
/// model gets its own id.
class BallModelFactory
{
public:
    static BallModel CreateNormalBall(BallType ballType, BallState ballState, std::int32_t ballLevel,
                                      std::int64_t value)
    {
        return BallModel(ballType, ballState, ballLevel, value);
    }
};

}  // namespace Game::Ball
