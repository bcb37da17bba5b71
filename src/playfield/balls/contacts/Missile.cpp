/*
 * Pairs a weak reference with the model Id read when the target was set, and returns the ball only
 * while both still match.
 */
#include "src/playfield/balls/contacts/Missile.h"

#include "src/playfield/balls/ABallController.h"

namespace Game
{

Ball::ABallController* Missile::Target() const
{
    Ball::ABallController* ball = target.Get();
    if (ball == nullptr || ball->Model().Id != targetModelId)
        return nullptr;
    return ball;
}

void Missile::SetTarget(Ball::ABallController* ball)
{
    target = ball;
    targetModelId = ball != nullptr ? ball->Model().Id : 0;
}

}  // namespace Game
