#pragma once

#include "platform/core/Math.h"

#include <string>

namespace Platform
{
class SceneObject;
struct Template;
}  // namespace Platform
namespace Kestrane::ObjectPooling
{
class SceneObjectPool;
}
namespace Game
{
class ThemeInfo;
}
namespace Game::Ball
{
class ABallController;
}

namespace Game::Spawn
{

/// The pooled ball objects of the play field: the current theme's normal and power-up balls, and one pool
/// per boss template. Every ball the spawner puts into play is taken here and comes back here.
class BallPools final
{
public:
    static constexpr int BallPoolSize = 10;
    static constexpr int PowerUpBallPoolSize = 1;
    static constexpr int BossPoolSize = 1;

    /// The pools of the theme's two templates; a missing theme or template is logged and leaves its pool
    /// empty-handed (no such ball can be spawned).
    void Create(const ThemeInfo* theme);
    /// Destroys what waits in both pools; balls still in play are destroyed when they come back.
    void Dispose();

    Kestrane::ObjectPooling::SceneObjectPool* BallPool() const { return ballPool; }
    Kestrane::ObjectPooling::SceneObjectPool* PowerUpBallPool() const { return powerUpBallPool; }
    static Kestrane::ObjectPooling::SceneObjectPool& BossPool(const Platform::Template& bossTemplate);

    /// An active ball at the position under `parent`, or null (logged) without a pool or a controller.
    static Ball::ABallController* Pop(Kestrane::ObjectPooling::SceneObjectPool* pool, Platform::Vector3 position,
                                      Platform::SceneObject* parent);
    /// Kills the ball's tweens and gives it back to its pool, or destroys it when it came from none.
    static void Return(Platform::SceneObject& ball);

private:
    static Kestrane::ObjectPooling::SceneObjectPool* PoolOf(const std::string& templatePath, int preallocated);

    // Owned by the process-wide pool registry.
    Kestrane::ObjectPooling::SceneObjectPool* ballPool = nullptr;
    Kestrane::ObjectPooling::SceneObjectPool* powerUpBallPool = nullptr;
};

}  // namespace Game::Spawn
