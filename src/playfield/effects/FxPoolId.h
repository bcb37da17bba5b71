#pragma once

namespace Game::Fx
{

/// The particle effects of play, by the pool they come from; the order is the order the pools are built in.
enum class FxPoolId : int
{
    OrbBurst,
    OrbBurstX2,
    OrbBurstX3,
    OrbBurstX4,
    BallGroundHit,
    BulletHit,
    BulletHitBoss1,
    BulletHitBoss2,
    BulletHitBoss3,
    MissileHit,
    MissileHitX2,
    MissileHitX3,
    MissileHitX4,
};

/// The scene-object effects, built after the particle effects, in this order.
enum class ObjectPoolId : int
{
    Wording,
    Floater,
    CannonUpgrade,
    UIUpgrade,
    BossDestroy,
    ReleaseWording,
    Charged,
    ChargedFullScreen,
    CannonDestroy,
};

}  // namespace Game::Fx
