#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

namespace Game::Ball
{

class BallHitController;

/// The turret ability's current turret, which a ball in play wears down by touching it (one health, all
/// of it for a boss ball: BallHitController::IsBossBall). The ball takes no damage. With none registered,
/// or no turret standing, nothing happens.
class ITurretBallHits
{
public:
    virtual ~ITurretBallHits() = default;
    virtual void OnBallHit(BallHitController& ball) = 0;
};
ORB_INTERFACE(ITurretBallHits);

}  // namespace Game::Ball
