/*
 * Finds or makes the object pools that balls come from, and hands balls out and takes them back.
 * The two theme pools are kept as pointers between Create and Dispose; a null one stands for a
 * ball kind that cannot be spawned, which Pop turns into a log line and a null result. Boss pools
 * are looked up by their template on each call and are not held here. Return needs no pool from
 * its caller, because it asks which pool the instance belongs to.
 */
#include "src/playfield/spawn/BallPools.h"

#include "src/playfield/balls/ABallController.h"

#include "src/core/config/ThemeInfo.h"

#include "src/frameworks/pooling/SceneObjectPool.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenManager.h"

namespace Game::Spawn
{

using Kestrane::ObjectPooling::SceneObjectPool;

void BallPools::Create(const ThemeInfo* theme)
{
    if (theme == nullptr)
    {
        Platform::Log::Error("[BallSpawnManager] there is no theme; no ball can be spawned");
        return;
    }
    ballPool = PoolOf(theme->BallTemplate, BallPoolSize);
    powerUpBallPool = PoolOf(theme->PowerUpBallTemplate, PowerUpBallPoolSize);
}

void BallPools::Dispose()
{
    if (ballPool != nullptr)
        ballPool->DisposePool();
    // Both ball kinds may share one template and so one pool, which must be disposed once.
    if (powerUpBallPool != nullptr && powerUpBallPool != ballPool)
        powerUpBallPool->DisposePool();
    // With null pointers, a Pop before the next Create is refused instead of reaching a disposed
    // pool.
    ballPool = nullptr;
    powerUpBallPool = nullptr;
}

SceneObjectPool* BallPools::PoolOf(const std::string& templatePath, int preallocated)
{
    const Platform::Template* ballTemplate = Platform::Runtime::Current().GetResources().LoadTemplate(templatePath);
    if (ballTemplate == nullptr)
    {
        Platform::Log::Error("[BallSpawnManager] the resource store has no ball template \"" + templatePath + "\"");
        return nullptr;
    }
    // A pool made by an earlier game scene (or shared by both ball kinds) is used as it stands.
    if (SceneObjectPool* existing = SceneObjectPool::GetPoolOfTemplate(*ballTemplate))
        return existing;
    // Only a new pool is filled in advance; an existing one is not topped up to the wanted number.
    SceneObjectPool& pool = SceneObjectPool::CreatePool(*ballTemplate);
    pool.Allocate(preallocated);
    return &pool;
}

SceneObjectPool& BallPools::BossPool(const Platform::Template& bossTemplate)
{
    if (SceneObjectPool* existing = SceneObjectPool::GetPoolOfTemplate(bossTemplate))
        return *existing;
    SceneObjectPool& pool = SceneObjectPool::CreatePool(bossTemplate);
    pool.Allocate(BossPoolSize);
    return pool;
}

Ball::ABallController* BallPools::Pop(SceneObjectPool* pool, Platform::Vector3 position, Platform::SceneObject* parent)
{
    if (pool == nullptr)
    {
        Platform::Log::Error("[BallSpawnManager] the theme has no template for this ball; it is not spawned");
        return nullptr;
    }
    Platform::SceneObject& object = pool->Pop(position, Platform::Quaternion::Identity(), parent);
    Ball::ABallController* ball = object.GetComponent<Ball::ABallController>();
    if (ball == nullptr)
    {
        Platform::Log::Error("[BallSpawnManager] the template \"" + pool->GetTemplate().Path +
                             "\" has no ABallController at its root; it is not spawned");
        // The object has already been taken out, so it goes back; otherwise each failed spawn
        // would cost the pool one object.
        pool->Push(object);
    }
    return ball;
}

void BallPools::Return(Platform::SceneObject& ball)
{
    if (Platform::TweenManager* tweens = Platform::TweenManager::TryCurrent())
    {
        // This comes before the push: a tween left running would go on acting on an object that
        // may soon be handed out as another ball.
        tweens->KillTarget(&ball.GetTransform());
        tweens->KillTarget(&ball);
    }
    if (SceneObjectPool* pool = SceneObjectPool::GetPoolOfInstance(ball))
    {
        pool->Push(ball);
        return;
    }
    // Not a pooled object: it must still leave the field.
    ball.SetActive(false);
    Platform::Runtime::Current().Destroy(ball);
}

}  // namespace Game::Spawn
