#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <string_view>

namespace Platform
{
class Collider;
class Transform;
}  // namespace Platform

namespace Game::Ball
{
class BallModel;
}

namespace Game::Items::Weapon::Bullet
{

struct BulletConfig;

/// A fired bullet as a ball sees it when their triggers meet: every object on the bullet layer carries
/// one (the weapons' bullet component implements it). The first block is what the hit resolution needs;
/// the second is what the weapons themselves read through the bullet signals.
class IBullet
{
public:
    virtual ~IBullet() = default;

    /// False once the bullet is dead or when it has already hit this ball (balls are told apart by their
    /// model's Id, so a pooled ball that comes back as a new ball can be hit again).
    virtual bool CanHit(const Ball::BallModel& ball) const = 0;
    /// Remembers the ball as hit, then raises the bullet's own hit callback (which may end the bullet).
    virtual void SetHit(const Ball::BallModel& ball) = 0;
    /// The damage one hit does.
    virtual std::int64_t Value() const = 0;
    /// The push its configuration gives a hit ball (world units per second before the push direction's
    /// scale); 0 for a bullet without a configuration. Above 0.001 the ball is pushed.
    virtual float PushForce() const = 0;
    /// Its world position is the hit point; never null while the bullet is in play.
    virtual Platform::Transform* Body() const = 0;

    // The weapons' side. The answers given here are those of a bullet that no bullet manager tracks and
    // that has no table configuration, so a stand-in that only plays the ball's side need not give them;
    // the weapons' bullet component answers every one.

    /// Unique per fired bullet (from the process-wide id source); 0 for an untracked bullet.
    virtual std::int32_t InstanceId() const { return 0; }
    /// The pool key of its look.
    virtual std::string_view ViewTypeId() const { return "bullet_view_default"; }
    /// Null for the default cannon's bullets, which the table does not describe.
    virtual const BulletConfig* Config() const { return nullptr; }
    /// Where it was initialised, and when (game time).
    virtual Platform::Vector2 SpawnPosition() const { return {}; }
    virtual float SpawnTime() const { return 0.0f; }
    /// Seconds it may live; 0 is unlimited.
    virtual float Lifetime() const { return 0.0f; }
    /// World size of its trigger.
    virtual float Size() const { return 0.0f; }
    virtual Platform::Collider* Trigger() const { return nullptr; }
    virtual bool IsAlive() const { return true; }
    /// Distinct balls hit since it was initialised.
    virtual std::int32_t HitCount() const { return 0; }
    /// Starts a new life: alive, no ball hit. `config` may be null (a bullet without table entry).
    virtual void Init(std::int32_t /*instanceId*/, std::int64_t /*damage*/, const BulletConfig* /*config*/, float /*lifetime*/) {}
    /// Ends its life at once: it neither moves nor hits from now on.
    virtual void Destroy() {}
};

}  // namespace Game::Items::Weapon::Bullet
