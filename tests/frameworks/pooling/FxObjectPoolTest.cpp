/*
 * Checks the life of a pooled particle effect: created from a template, popped and spawned at a
 * position, ended by its particles, by its age or by hand, and returned to the pool it came from.
 * Time passes only through the runtime's frames, and tests can script whether a particle system
 * plays, so each reason for an effect's return can be tried apart from the others. Pools are kept
 * in a static registry with one pool per template, which is why the fixture resets it around each
 * test. Other tests cover refused spawns, misuse and disposal.
 */
#include "src/frameworks/pooling/FxObjectPool.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ParticleSystem.h"
#include "src/frameworks/pooling/FxObject.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace Game::Utils
{
namespace
{
using Platform::ParticleSystem;
using Platform::Quaternion;
using Platform::SceneObject;
using Platform::Vector3;

// An effect with a system on its root and one on a child, as the burst and hit effects are built.
void BuildHitEffect(SceneObject& root)
{
    // The time-limit cases count against this one second. A test that needs to rule the limit out
    // raises it.
    root.AddComponent<FxObject>().SetMaxLifeTime(1.0f);
    root.AddComponent<ParticleSystem>();
    root.CreateChild("Sparks").AddComponent<ParticleSystem>();
}

struct FxObjectPoolFixture : ::testing::Test
{
    Platform::Runtime runtime;
    Platform::Template hit{"Fx/BulletHit", "BulletHit", BuildHitEffect};
    FxObjectPool* pool = nullptr;

    void SetUp() override
    {
        // Must come before CreatePool, which throws when the template already has a pool.
        FxObjectPool::ResetForTests();
        runtime.Scenes().RegisterScene("Play", [](Platform::Scene&) {});
        runtime.Scenes().LoadScene("Play");
        pool = &FxObjectPool::CreatePool(hit);
    }
    void TearDown() override { FxObjectPool::ResetForTests(); }

    static std::vector<ParticleSystem*> Systems(FxObject& fx)
    {
        std::vector<ParticleSystem*> systems;
        fx.GetSceneObject().GetComponentsInChildren(systems, true);
        return systems;
    }
    // Stands in for the particles' own progress: the effect only asks whether any system still plays.
    static void ScriptPlaying(FxObject& fx, bool playing)
    {
        for (ParticleSystem* system : Systems(fx))
            system->ScriptIsPlaying(playing);
    }
};

TEST_F(FxObjectPoolFixture, APooledEffectStaysActiveWithItsStepOffAndItsParticlesStopped)
{
    int created = 0;
    // Attached before Allocate, because instances are created and announced during that call.
    pool->OnInstanceCreated().AddListener([&created](FxObject&) { ++created; });
    pool->Allocate(2);

    EXPECT_EQ(2, created);
    FxObject& fx = *pool->Pop(Vector3::Zero());
    // Pop left one of the two effects in the pool, so the count goes from 1 back to 2. A result of
    // 3 would mean the push and the despawn it triggers had both stored the effect.
    pool->Push(fx);  // already spawned: pushing despawns it, which brings it back once
    EXPECT_EQ(2u, pool->GetPooledCount());
    // Pooled effects are parked under a container object and stay active there; what idles them is
    // the disabled step and the stopped, emptied particle systems.
    EXPECT_EQ("FxObjectPoolContainer", fx.GetSceneObject().GetParent()->GetName());
    EXPECT_TRUE(fx.GetSceneObject().IsActiveInHierarchy());
    EXPECT_FALSE(fx.IsEnabled());
    EXPECT_FALSE(fx.IsSpawned());
    for (ParticleSystem* system : Systems(fx))
    {
        EXPECT_FALSE(system->IsPlaying());
        EXPECT_EQ(0, system->GetParticleCount());
    }
}

TEST_F(FxObjectPoolFixture, PopSpawnsTheEffectWhereAskedAndPlaysEverySystem)
{
    // Moves the clock off zero, so that the spawn time compared below cannot match by being left
    // at its initial value.
    runtime.RunFrame(0.5);
    FxObject* fx = pool->Pop({1.0f, 2.0f, 0.0f}, Quaternion::Euler({0.0f, 0.0f, 30.0f}));

    ASSERT_NE(nullptr, fx);
    EXPECT_TRUE(fx->IsSpawned());
    EXPECT_TRUE(fx->IsEnabled());
    EXPECT_DOUBLE_EQ(runtime.GetClock().Time(), fx->SpawnTime());
    EXPECT_EQ((Vector3{1.0f, 2.0f, 0.0f}), fx->GetTransform().GetPosition());
    EXPECT_EQ(FxObjectPool::GetPoolOfInstance(*fx), pool);
    for (ParticleSystem* system : Systems(*fx))
        EXPECT_TRUE(system->IsPlaying());
}

TEST_F(FxObjectPoolFixture, AnEffectWaitingForParticlesReturnsInTheFirstFrameNoSystemPlays)
{
    FxObject& fx = *pool->Pop(Vector3::Zero());
    // No mode is set here, so this also shows that a new effect waits for its particles by
    // default. The first frame, with both systems playing, must not send it back.
    runtime.RunFrame();
    ASSERT_TRUE(fx.IsSpawned());

    std::vector<ParticleSystem*> systems = Systems(fx);
    systems[0]->ScriptIsPlaying(false);
    runtime.RunFrame();
    EXPECT_TRUE(fx.IsSpawned()) << "one system still plays";

    systems[1]->ScriptIsPlaying(false);
    runtime.RunFrame();
    EXPECT_FALSE(fx.IsSpawned());
    EXPECT_EQ(1u, pool->GetPooledCount());
}

TEST_F(FxObjectPoolFixture, TheTimeLimitAppliesStrictlyAfterTheMaximumLifeTimeOfGameTime)
{
    struct Case
    {
        AutoDespawnMode Mode;
        bool ParticlesPlay;
        bool SpawnedAtLimit;      // at exactly maxLifeTime (1 s)
        bool SpawnedAfterLimit;   // a frame later
    };
    // The first row shows the limit ending an effect whose particles still play, the second that
    // the delay ignores particles altogether, and the third that the limit has no say in mode
    // None.
    const Case cases[] = {
        {AutoDespawnMode::WaitForParticles, true, true, false},
        {AutoDespawnMode::AfterDelay, false, true, false},  // stopped particles do not matter
        {AutoDespawnMode::None, true, true, true},
    };
    for (const Case& c : cases)
    {
        FxObject& fx = *pool->Pop(Vector3::Zero());
        // Cases share one pool, so an effect may come back with the mode of the previous case; it
        // is set anew each time.
        fx.SetAutoDespawnMode(c.Mode);
        ScriptPlaying(fx, c.ParticlesPlay);
        // Two half-second frames bring the age to the limit of one second, where the effect must
        // still be out. The next frame takes it past the limit.
        runtime.RunFrame(0.5);
        runtime.RunFrame(0.5);
        EXPECT_EQ(c.SpawnedAtLimit, fx.IsSpawned()) << static_cast<int>(c.Mode);
        runtime.RunFrame();
        EXPECT_EQ(c.SpawnedAfterLimit, fx.IsSpawned()) << static_cast<int>(c.Mode);
        // In mode None the effect is still out at this point and has to be returned by hand.
        if (fx.IsSpawned())
            fx.Despawn();
    }
}

TEST_F(FxObjectPoolFixture, AnEffectDoesNotAgeWhileTheTimeScaleIsZero)
{
    FxObject& fx = *pool->Pop(Vector3::Zero());
    // Keeps the particle rule from ending the effect, which leaves its age as the only possible
    // cause.
    ScriptPlaying(fx, true);
    runtime.GetClock().SetTimeScale(0.0f);
    // At normal speed 180 frames would pass the one-second limit: in the next test, 120 are enough
    // for particles to live out their second.
    for (int i = 0; i < 180; ++i)
        runtime.RunFrame();
    EXPECT_TRUE(fx.IsSpawned());
}

TEST_F(FxObjectPoolFixture, StopAndAutoDespawnLetsTheParticlesRunOutAndThenReturns)
{
    FxObject& fx = *pool->Pop(Vector3::Zero());
    // Neither the mode nor the five-second limit can end the effect soon, so a return within 1.5
    // seconds must come from the stop call and the particles running out.
    fx.SetAutoDespawnMode(AutoDespawnMode::None);
    fx.SetMaxLifeTime(5.0f);
    std::vector<ParticleSystem*> systems = Systems(fx);
    systems[0]->Emit(3);

    fx.StopAndAutoDespawn();

    EXPECT_EQ(AutoDespawnMode::WaitForParticles, fx.GetAutoDespawnMode());
    EXPECT_FALSE(systems[0]->IsEmitting());
    EXPECT_EQ(3, systems[0]->GetParticleCount()) << "live particles are left to run out";
    runtime.RunUntil([&fx] { return !fx.IsSpawned(); }, 120);
    EXPECT_FALSE(fx.IsSpawned());
    EXPECT_LT(runtime.GetClock().Time(), 1.5) << "the particles' one-second life ended it, not the time limit";
    EXPECT_EQ(1u, pool->GetPooledCount());
}

// The bullet-hit pool refuses an effect within 0.2 units and 0.2 s of game time of an earlier one.
TEST_F(FxObjectPoolFixture, SimilarSpawnsCloseInTimeAndPlaceAreRefused)
{
    struct Case
    {
        const char* Name;
        Vector3 SecondAt;
        double SecondsLater;
        bool FirstBackInPool;
        bool Spawns;
    };
    // Both limits are inclusive: exactly 0.2 units or exactly 0.2 s is refused, while 0.25 in
    // either one alone is enough to spawn. Distance counts in depth as well. In the last row the
    // first effect is back in the pool after 0.1 s and still blocks, so its place and spawn time
    // are remembered beyond its return.
    const Case cases[] = {
        {"0.1 units at once", {0.1f, 0.0f, 0.0f}, 0.0, false, false},
        {"exactly 0.2 units", {0.2f, 0.0f, 0.0f}, 0.0, false, false},
        {"0.2 units in depth", {0.0f, 0.0f, 0.2f}, 0.0, false, false},
        {"0.25 units", {0.25f, 0.0f, 0.0f}, 0.0, false, true},
        {"exactly 0.2 s later", {0.1f, 0.0f, 0.0f}, 0.2, false, false},
        {"0.25 s later", {0.1f, 0.0f, 0.0f}, 0.25, false, true},
        {"first already back in its pool", {0.1f, 0.0f, 0.0f}, 0.1, true, false},
    };
    for (const Case& c : cases)
    {
        // A fresh pool for each case, so that effects spawned by earlier rows cannot cause a
        // refusal.
        FxObjectPool::ResetForTests();
        FxObjectPool& hits = FxObjectPool::CreatePool(hit);
        hits.EnableSimilarSpawnPrevention(0.2f, 0.2f);
        runtime.RunFrame(1.0);  // away from a spawn time of 0
        FxObject* first = hits.Pop(Vector3::Zero());
        ASSERT_NE(nullptr, first) << c.Name;
        if (c.FirstBackInPool)
            first->Despawn();
        if (c.SecondsLater > 0.0)
            runtime.RunFrame(c.SecondsLater);
        EXPECT_EQ(c.Spawns, hits.Pop(c.SecondAt) != nullptr) << c.Name;
    }
}

TEST_F(FxObjectPoolFixture, WithoutPreventionOrBeforeAnySpawnNothingIsRefused)
{
    pool->Allocate(1);  // an effect never spawned sits at the origin with a spawn time of 0
    EXPECT_NE(nullptr, pool->Pop(Vector3::Zero()));
    EXPECT_NE(nullptr, pool->Pop(Vector3::Zero()));

    FxObjectPool::ResetForTests();
    FxObjectPool& hits = FxObjectPool::CreatePool(hit);
    hits.Allocate(1);
    hits.EnableSimilarSpawnPrevention(0.2f, 0.2f);
    // No frame has run, so the clock matches the unused effect's spawn time of 0 and the position
    // matches too. The pool must tell "never spawned" apart from "spawned here just now".
    EXPECT_NE(nullptr, hits.Pop(Vector3::Zero()));
}

TEST_F(FxObjectPoolFixture, TemplatesWithoutAnEffectRootAndEffectsFromNoPoolAreErrors)
{
    Platform::Template plain{"Fx/Plain", "Plain", [](SceneObject& root) { root.AddComponent<ParticleSystem>(); }};
    // Creating the pool succeeds even for an unsuitable template; the missing effect on the root
    // shows up when the first instance is built.
    FxObjectPool& broken = FxObjectPool::CreatePool(plain);
    EXPECT_THROW(broken.Allocate(1), std::logic_error);
    // SetUp already created a pool for this template, and a second one is refused while the first
    // is registered.
    EXPECT_THROW(FxObjectPool::CreatePool(hit), std::logic_error);

    Platform::Scene& scene = *runtime.Scenes().GetActiveScene();
    SceneObject& loose = scene.CreateObject("Loose");
    FxObject& fx = loose.AddComponent<FxObject>();
    // Spawning needs no pool, but despawning does, since it has to hand the effect back to one.
    fx.Spawn();
    EXPECT_THROW(fx.Despawn(), std::logic_error);
}

TEST_F(FxObjectPoolFixture, DisposeDestroysPooledEffectsAndSpawnedOnesWhenTheyComeBack)
{
    pool->Allocate(2);
    FxObject& spawned = *pool->Pop(Vector3::Zero());
    // Weak references, because the effects are destroyed after the notice and plain pointers to
    // them would dangle.
    std::vector<Platform::WeakRef<FxObject>> disposed;
    pool->OnInstanceDisposed().AddListener([&disposed](FxObject& fx) { disposed.emplace_back(&fx); });

    pool->DisposePool();
    runtime.RunFrame();

    // One of the two effects is out, so disposing the pool reports just the other. The one in play
    // keeps running until it returns.
    ASSERT_EQ(1u, disposed.size());
    EXPECT_FALSE(disposed[0].IsAlive());
    EXPECT_EQ(nullptr, FxObjectPool::GetPoolOfTemplate(hit));
    // The disposed pool no longer holds the template, so a successor can be created. The effect
    // still out belongs to the old pool all the same: its return goes there and destroys it, and
    // neither pool's count rises.
    FxObjectPool& successor = FxObjectPool::CreatePool(hit);
    ASSERT_EQ(pool, FxObjectPool::GetPoolOfInstance(spawned));
    spawned.Despawn();
    EXPECT_EQ(nullptr, FxObjectPool::GetPoolOfInstance(spawned)) << "unregistered as it goes";
    runtime.RunFrame();
    ASSERT_EQ(2u, disposed.size());
    EXPECT_FALSE(disposed[1].IsAlive());
    EXPECT_EQ(0u, pool->GetPooledCount());
    EXPECT_EQ(0u, successor.GetPooledCount());
}

TEST_F(FxObjectPoolFixture, ASecondPushOfAPooledEffectIsIgnoredWithAWarning)
{
    FxObject& fx = *pool->Pop(Vector3::Zero());
    fx.Despawn();
    int pushed = 0;
    // Attached after the first return, so a count of 0 speaks of the second push alone.
    pool->OnInstancePushed().AddListener([&pushed](FxObject&) { ++pushed; });
    Platform::LogCapture log;

    pool->Push(fx);

    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "'BulletHit' is already in its pool; the second push is ignored"));
    EXPECT_EQ(0, pushed);
    EXPECT_EQ(1u, pool->GetPooledCount());
}

}  // namespace
}  // namespace Game::Utils
