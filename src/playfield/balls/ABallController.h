#pragma once

#include "src/playfield/balls/BallModel.h"

#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <cstdint>

namespace Game::Ball
{

class ABallView;
class BallHitController;

/// The root of every ball object: normal, power-up and boss balls. It keeps the model of the ball now in
/// play (by value, replaced at every reuse of the pooled object) and hands it to the view and the hit
/// resolver.
class ABallController : public Platform::Component
{
public:
    ABallView* View = nullptr;                            // set on the template
    Ball::BallHitController* BallHitController = nullptr;  // set on the template

    BallModel& Model() { return model; }
    const BallModel& Model() const { return model; }

    /// Subclasses call this first and then add their own set-up.
    virtual void Init(const BallModel& newModel, std::int32_t order);
    virtual void SetInitialVelocity(Platform::Vector2 force) = 0;
    /// Degrees per second.
    virtual void SetInitialTorque(float torque) = 0;
    virtual Platform::Vector2 GetVelocity() const = 0;

private:
    BallModel model;
};

}  // namespace Game::Ball
