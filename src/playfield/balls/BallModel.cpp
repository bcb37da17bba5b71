/*
 * Builds ball models and stamps each with a fresh id from one process-wide counter; default-made
 * models bypass it and keep 0.
 */
#include "src/playfield/balls/BallModel.h"

#include "src/frameworks/util/Extensions.h"

namespace Game::Ball
{

namespace
{
std::uint64_t NextModelId()
{
    // Main thread only, like every ball operation.
    static std::uint64_t lastId = 0;
    // Incremented before use, so the first id is 1 and 0 stays free.
    return ++lastId;
}
}  // namespace

BallModel::BallModel(Ball::BallType ballType, BallState state, std::int32_t level, std::int64_t value)
    : Id(NextModelId()),
      BallType(ballType),
      State(state),
      Level(level),
      OriginalValue(value),
      Value(value),
      IsMovingOffScreen(state == BallState::Appearing)
{
}

std::int32_t BallModel::GetContainedBallSize() const
{
    return Utils::Extensions::GetSizeOfBallLevel(Level);
}

}  // namespace Game::Ball
