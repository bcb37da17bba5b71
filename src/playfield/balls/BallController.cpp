/*
 * Sets up a normal or power-up ball and passes motion requests to its bounce controller. Without
 * that component, requests are dropped and the velocity reads as zero.
 */
#include "src/playfield/balls/BallController.h"

#include "src/playfield/balls/BallBounceController.h"
#include "src/playfield/balls/BallHitController.h"

#include "platform/core/Random.h"
#include "platform/core/Transform.h"

namespace Game::Ball
{
namespace
{
// Whole degrees, -60 to 59.
constexpr int MinTilt = -60;
constexpr int MaxTiltExclusive = 60;
}  // namespace

void BallController::Init(const BallModel& newModel, std::int32_t order)
{
    // Has to run first, because it fills the stored model whose address the bounce controller
    // receives below.
    ABallController::Init(newModel, order);
    if (BallHitController != nullptr)
        BallHitController->InitBallController(this);
    if (BounceController != nullptr)
        BounceController->Init(&Model());
    const int tilt = Platform::Random::Default().IntBetween(MinTilt, MaxTiltExclusive);
    // Set after the bounce controller's Init, which resets its transform's rotation and would wipe
    // out the tilt.
    GetTransform().SetLocalRotation(Platform::Quaternion::Euler({0.0f, 0.0f, static_cast<float>(tilt)}));
}

void BallController::SetInitialVelocity(Platform::Vector2 force)
{
    // A push in any other state is dropped, not kept for later.
    if (Model().State == BallState::Normal && BounceController != nullptr)
        BounceController->AddForce(force);
}

void BallController::SetFixedVelocityX(float velocity)
{
    if (BounceController != nullptr)
        BounceController->SetFixedXVelocity(velocity);
}

void BallController::SetInitialTorque(float torque)
{
    if (BounceController != nullptr)
        BounceController->AddTorque(torque);
}

Platform::Vector2 BallController::GetVelocity() const
{
    return BounceController != nullptr ? BounceController->GetVelocity() : Platform::Vector2{};
}

}  // namespace Game::Ball
