#pragma once

#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <cstdint>

namespace Platform
{
class CircleCollider;
}
namespace Kestrane::SignalHub
{
class SignalHub;
}
namespace Kestrane::AudioFramework
{
class AudioManager;
}
namespace Game::Config
{
class ConfigManager;
class RemoteConfigsManager;
}  // namespace Game::Config
namespace Game::GameStates
{
class GameStateManager;
}

namespace Game::Ball
{

class BallModel;
class IFreezePowerUp;

/// Moves a normal or power-up ball once a frame by its own integrator: gravity, a floor bounce to a fixed
/// speed per ball size, the two side walls, and the freeze power-up's slowdown. The field is 9 units wide
/// with x = 0 in the middle and the floor at y = 0; there is no ceiling.
///
/// The freeze power-up lives in a higher layer and is injected optionally: without it no freeze is ever
/// active. Gravity is the contact world's (the project's layer table), the default one without a world.
class BallBounceController final : public Platform::Component, public Kestrane::InjectionFramework::IInjectable
{
public:
    /// Set on the template; its radius times the object's x scale is the ball's radius.
    Platform::CircleCollider* CircleCollider2D = nullptr;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    /// At every reuse: the ball starts at rest, unrotated and unfrozen.
    void Init(BallModel* model);
    void Update() override;

    /// Units per second upward after a floor bounce, before the jump height factor.
    float GetBallBounceByLevel() const;
    /// Units per second upward after bouncing off the barrier ability.
    float GetBarrierYVelocity() const;
    /// In any state; the laser beam lifts balls with it.
    void AddForce(Platform::Vector2 force);
    /// A falling ball that touches a block from above bounces up at the barrier speed.
    void CollideBlock(Platform::Vector3 blockPosition, Platform::Vector2 collisionPoint);
    void SetFixedXVelocity(float velocityX);
    /// Applies a pending horizontal speed and clears it.
    void CheckFixedVelocityX();
    /// Degrees per second about z.
    void AddTorque(float torque);
    Platform::Vector2 GetVelocity() const { return velocity; }

    float AngularVelocity() const { return angularVelocity; }
    /// 0 when no speed is pending.
    float FixedVelocityX() const { return fixedVelocityX; }
    bool HasFreeze() const { return hasFreeze; }
    float FreezeRatio() const { return freezeRatio; }

private:
    bool IsMovingState() const;
    float Radius() const;
    /// The time step of this frame after the freeze rules; 0 when the ball stands still.
    float FrameStep(float smoothDeltaTime, float timeScale, float bottom);
    void BounceOnFloor(Platform::Vector3& position, float radius);
    void ApplyWalls(Platform::Vector3 position, float radius);

    // Injected; the game scene's services outlive every ball.
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    Config::ConfigManager* configManager = nullptr;
    IFreezePowerUp* powerUpManager = nullptr;  // optional, see the class comment
    Kestrane::AudioFramework::AudioManager* audioManager = nullptr;
    GameStates::GameStateManager* gameStateManager = nullptr;
    Config::RemoteConfigsManager* remoteConfigsManager = nullptr;

    BallModel* ballModel = nullptr;  // owned by the ball's controller
    Platform::Vector2 gravity;       // read at Init: a project setting
    Platform::Vector2 velocity;      // units per second
    float angularVelocity = 0.0f;    // degrees per second
    float fixedVelocityX = 0.0f;
    bool hasFreeze = false;          // slowed by a freeze and not yet back to full speed
    float freezeRatio = 1.0f;        // factor on the time step while recovering from a freeze
};

}  // namespace Game::Ball
