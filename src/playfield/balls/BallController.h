#pragma once

#include "src/playfield/balls/ABallController.h"

namespace Game::Ball
{

class BallBounceController;

/// The root of the normal and power-up balls: hands the model to its integrator and forwards launches,
/// pushes and spin to it.
class BallController final : public ABallController
{
public:
    BallBounceController* BounceController = nullptr;  // set on the template

    /// Also tilts the ball by a random whole number of degrees, so balls do not all show the same face.
    void Init(const BallModel& newModel, std::int32_t order) override;
    /// Only a ball in play takes it: an entering ball is moved by its entry.
    void SetInitialVelocity(Platform::Vector2 force) override;
    /// The horizontal speed to restore at the next wall, turned to the ball's current direction; a speed
    /// already pending is kept.
    void SetFixedVelocityX(float velocity);
    void SetInitialTorque(float torque) override;
    Platform::Vector2 GetVelocity() const override;
};

}  // namespace Game::Ball
