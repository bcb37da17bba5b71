#pragma once

#include "src/playfield/cannon/CannonEvent.h"

#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"

#include <vector>

namespace Game::Config
{
class RemoteConfigsManager;
}

namespace Game::Cannon
{

class CannonController;
class CannonModel;
class TrackView;
class WheelView;

/// Moves its cannon along the floor once a frame. The main cannon follows the primary finger (or sways in
/// the menu) and reports when the touch it follows starts and ends; a satellite follows the cannon before
/// it in the manager's list, half a unit to its own side. A cannon whose model is hit stands still.
class CannonInputController final : public Platform::Component, public Kestrane::InjectionFramework::IInjectable
{
public:
    static constexpr float CANNON_OFFSET = 0.5f;  // world units between a satellite and the cannon it follows

    // Set on the template: they roll with every move.
    std::vector<WheelView*> wheels;
    std::vector<TrackView*> tracks;

    /// Raised when the main cannon starts following a touch, and when that touch ends.
    CannonEvent<> OnMainCannonFingerDown;
    CannonEvent<> OnMainCannonFingerUp;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    void Init(CannonModel* model) { cannonModel = model; }
    CannonModel* GetCannonModel() const { return cannonModel; }
    void FollowTarget(CannonController* cannon);
    CannonController* GetFollowTarget() const { return followTarget.Get(); }

    /// Restarts the menu sway from its start.
    void AnimateIdle();
    void StopIdle();
    bool IsAnimatingIdle() const { return animatingIdle; }

    /// Also ends the sway.
    void EnableUserControl();
    /// Drops the touch it follows without raising OnMainCannonFingerUp.
    void DisableUserControl();
    bool IsUserControlEnabled() const { return isUserControlEnabled; }
    bool IsTouching() const { return isTouching; }

    /// Divides the main cannon's smoothing time by `multiplier` (0.5 doubles it). A multiplier that is not
    /// above 0 would stop the smoothing for good, so it is refused with a warning.
    void SetSpeedMultiplier(float multiplier);
    float SmoothTimeMultiplier() const { return smoothTimeMultiplier; }

    void Update() override;

    /// The sway's x after `idleTime` real seconds: from -0.5 to +0.5 and back.
    static float IdleSwayX(float idleTime);

private:
    bool ShouldMove();
    bool ShouldMainCannonMove();
    float TargetX(float currentX) const;

    Config::RemoteConfigsManager* remoteConfigsManager = nullptr;  // injected; outlives every cannon

    CannonModel* cannonModel = nullptr;  // owned by the cannon's controller
    Platform::WeakRef<CannonController> followTarget;
    float idlePlayingTime = 0.0f;  // real seconds since the sway started
    bool isTouching = false;
    bool animatingIdle = false;
    float velocity = 0.0f;  // units per second, kept by the smoothing step between frames
    float smoothTimeMultiplier = 1.0f;
    bool isUserControlEnabled = false;
};

}  // namespace Game::Cannon
