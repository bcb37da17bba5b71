/*
 * Tells the three boss types apart from normal and power-up balls, also in constant expressions.
 */
#pragma once

#include "src/playfield/balls/BallType.h"

namespace Game::Ball
{

class BallTypeExtensions
{
public:
    static constexpr bool IsBoss(BallType ballType)
    {
        return ballType == BallType::BossEight || ballType == BallType::BossFloat || ballType == BallType::BossRoll;
    }
};

}  // namespace Game::Ball
