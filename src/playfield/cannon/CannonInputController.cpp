/*
 * Moves a cannon along x with smoothing and rolls its wheels and tracks by the distance covered.
 * Update asks ShouldMove first, which for a main cannon also advances the sway clock and raises
 * the finger events, then damps from the current x towards TargetX. For the main cannon the sway
 * takes precedence over the finger, and switching user control on ends it. Init must supply the
 * model; until then Update returns at once.
 */
#include "src/playfield/cannon/CannonInputController.h"

#include "src/playfield/cannon/CannonController.h"
#include "src/playfield/cannon/CannonModel.h"
#include "src/playfield/cannon/CannonPointer.h"
#include "src/playfield/cannon/views/TrackView.h"
#include "src/playfield/cannon/views/WheelView.h"

#include "src/core/config/GameCoreConfig.h"
#include "src/core/config/RemoteConfigsManager.h"

#include "src/frameworks/injection/InjectionFields.h"

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"

#include <cmath>

namespace Game::Cannon
{

void CannonInputController::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(remoteConfigsManager);
}

void CannonInputController::FollowTarget(CannonController* cannon) { followTarget = cannon; }

void CannonInputController::AnimateIdle()
{
    StopIdle();
    animatingIdle = true;
}

void CannonInputController::StopIdle()
{
    animatingIdle = false;
    idlePlayingTime = 0.0f;
}

void CannonInputController::EnableUserControl()
{
    isUserControlEnabled = true;
    StopIdle();
}

void CannonInputController::DisableUserControl()
{
    isUserControlEnabled = false;
    isTouching = false;
}

void CannonInputController::SetSpeedMultiplier(float multiplier)
{
    // Negated so that NaN is refused along with zero and negative values.
    if (!(multiplier > 0.0f))
    {
        Platform::Log::Warning("[CannonInputController] a speed multiplier must be above 0; the cannon keeps its speed");
        return;
    }
    // Stored inverted because it scales a time: a multiplier of 2 gives 0.5, half the smoothing
    // time.
    smoothTimeMultiplier = 1.0f / multiplier;
}

float CannonInputController::IdleSwayX(float idleTime)
{
    // The phase shift starts the sway at its left end: -0.5 at 0 s, +0.5 after pi / 1.75 (about
    // 1.8 s), back after about 3.6 s.
    return 0.5f * std::sin(1.75f * idleTime - Platform::Mathf::Pi * 0.5f);
}

void CannonInputController::Update()
{
    // ShouldMove is tested last because it has side effects: a hit cannon neither advances the
    // sway clock nor raises finger events.
    if (cannonModel == nullptr || cannonModel->IsHit || !ShouldMove())
        return;
    const Config::GameCoreConfig& config = remoteConfigsManager->GameCoreConfig();
    const bool isMain = cannonModel->Type == CannonType::Main;
    const float smoothTime = isMain ? config.CannonSmoothTime * smoothTimeMultiplier : config.SatelliteMovementSmoothTime;
    Platform::Transform& transform = GetTransform();
    const float oldX = transform.GetPosition().x;
    const float dt = Platform::Runtime::Current().GetClock().SmoothDeltaTime();
    const float newX = Platform::Mathf::SmoothDamp(oldX, TargetX(oldX), velocity, smoothTime, config.CannonMaxSpeed, dt);
    transform.SetPosition({newX, 0.0f, 0.0f});
    const float distance = oldX - newX;
    for (WheelView* wheel : wheels)
        wheel->UpdateRotation(distance);
    for (TrackView* track : tracks)
        track->UpdateRotation(distance);
}

bool CannonInputController::ShouldMove()
{
    switch (cannonModel->Type)
    {
    case CannonType::Main: return ShouldMainCannonMove();
    case CannonType::Satellite: return isUserControlEnabled;
    default: return true;
    }
}

bool CannonInputController::ShouldMainCannonMove()
{
    if (animatingIdle)
    {
        idlePlayingTime += Platform::Runtime::Current().GetClock().UnscaledDeltaTime();
        return true;
    }
    if (!isUserControlEnabled)
        return false;
    if (!CannonPointer::IsPrimaryHeld())
    {
        if (isTouching)
        {
            OnMainCannonFingerUp.Invoke();
            isTouching = false;
        }
        return false;
    }
    // Tested before the interface check, so a touch already followed is kept when it slides over
    // the interface.
    if (isTouching)
        return true;
    // A touch that began on the interface is tested again every frame and taken up once it slides off.
    if (CannonPointer::IsOverInterface())
        return false;
    OnMainCannonFingerDown.Invoke();
    isTouching = true;
    return true;
}

float CannonInputController::TargetX(float currentX) const
{
    if (cannonModel->Type == CannonType::Main)
    {
        if (animatingIdle)
            return IdleSwayX(idlePlayingTime);
        const float width = static_cast<float>(Platform::Runtime::Current().GetDevice().ScreenWidth());
        return CannonPointer::ToFieldX(CannonPointer::ScreenX(), width);
    }
    const CannonController* target = followTarget.Get();
    if (target == nullptr)
        return currentX;
    const float targetX = target->GetTransform().GetPosition().x;
    // The side comes from where the satellite stands now: with the target at 1.0, one at 1.2 heads
    // for 1.5 and one at 0.8 for 0.5. A tie goes right.
    return currentX >= targetX ? targetX + CANNON_OFFSET : targetX - CANNON_OFFSET;
}

}  // namespace Game::Cannon
