/*
 * Drives the effects manager through its rig and checks the life of its pools: filled at the
 * start, lending effects and taking them back, rebuilt when the theme changes, disposed with the
 * manager, and free of allocations once warm. What shapes the pools, such as a template path in
 * the theme, has to be set before Start(). After that, a test moves time on by running frames,
 * sixty to the second, and watches the counts of waiting instances and the weak references to what
 * is out.
 */
#include "tests/playfield/effects/FxRig.h"
#include "tests/support/AllocationCounter.h"

#include "src/playfield/balls/BallModel.h"
#include "src/playfield/balls/BallView.h"
#include "src/playfield/balls/contacts/BulletHitInfo.h"
#include "src/playfield/balls/contacts/Missile.h"
#include "src/playfield/drops/CoinDrop.h"

#include "src/frameworks/pooling/FxObject.h"
#include "src/frameworks/signals/catalogue/BallSignals.h"
#include "src/frameworks/signals/catalogue/DropSignals.h"
#include "src/frameworks/signals/catalogue/MissileSignals.h"
#include "src/frameworks/signals/catalogue/ThemeSignals.h"
#include "src/frameworks/signals/catalogue/WeaponSignals.h"

#include "platform/core/Log.h"
#include "platform/physics/CircleCollider.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <vector>

namespace Game::Fx::Testing
{
namespace
{

using Ball::BallModel;
using Ball::BallState;
using Ball::BallType;
using GameStates::GameState;
using Platform::Vector3;

class FxPoolsTest : public ::testing::Test
{
protected:
    void ChangeTheme(const char* fileName)
    {
        // The theme object hands out a pointer to this same field, so the new contents must be in
        // place before the signal goes out. A listener that reads the theme during the dispatch
        // would otherwise rebuild from the old one.
        rig.theme.Info = rig.LoadTheme(fileName);
        rig.hub().Get<Signals::ThemeChangedSignal>().Dispatch(nullptr, nullptr);
    }

    FxRig rig;
};

TEST_F(FxPoolsTest, EveryPoolIsFilledWhenTheManagerStarts)
{
    rig.Start();
    // Particle effects in table order, then the scene-object effects.
    const std::vector<int> expected{20, 20, 20, 20, 10, 30, 10, 10, 10, 2, 2, 2, 2, 3, 5, 2, 2, 2, 1, 1, 1, 1};
    // PooledCounts() gives -1 for a missing pool, so a template that failed to load shows up here
    // too. The positions follow the numeric values of FxPoolId and then ObjectPoolId; moving an
    // enumerator moves its entry.
    EXPECT_EQ(rig.PooledCounts(), expected);
}

TEST_F(FxPoolsTest, AMissingTemplateLeavesItsEffectOutWithAWarning)
{
    rig.theme.Info.BulletHitFxTemplate = "Fx/NoSuchEffect";
    // The warning is logged inside Start(), so the capture has to be open before it.
    Platform::LogCapture captured;
    rig.Start();
    EXPECT_EQ(rig.manager->GetFxPool(FxPoolId::BulletHit), nullptr);
    EXPECT_TRUE(captured.Contains("[FxManager] no effect template at 'Fx/NoSuchEffect'; it will not be shown"));
    BallModel ball(BallType::Normal, BallState::Normal, 0, 5);
    // No expectation follows: the test passes when this call returns although the pool it would
    // take from is null.
    rig.manager->OnBulletHit({.BallModel = &ball, .HitPosition = {0.0f, 1.0f, 0.0f}, .BallPosition = {0.0f, 2.0f, 0.0f}});
}

TEST_F(FxPoolsTest, AnEffectReturnsWhenItsParticlesAreDoneAndIsTheNextOneOut)
{
    rig.Start();
    Utils::FxObject* first = rig.manager->CreateOrbBurstFx({0.0f, 3.0f, 0.0f}, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(rig.manager->GetFxPool(FxPoolId::OrbBurst)->GetPooledCount(), 19u);
    rig.RunSeconds(1.0);
    EXPECT_FALSE(first->IsSpawned());
    EXPECT_EQ(rig.manager->GetFxPool(FxPoolId::OrbBurst)->GetPooledCount(), 20u);
    // All 20 instances are waiting again, yet the one that came back last goes out first.
    EXPECT_EQ(rig.manager->CreateOrbBurstFx({2.0f, 3.0f, 0.0f}, 0), first);
}

TEST_F(FxPoolsTest, ARebuildKeepsTheEffectsOutValidUntilTheyReturnAndThenFreesThem)
{
    rig.Start();
    // Kept for its address alone. It must not be dereferenced after the rebuild.
    Utils::FxObjectPool* oldBursts = rig.manager->GetFxPool(FxPoolId::OrbBurst);
    // Weak references, because these objects are expected to be destroyed during the test and a
    // plain pointer could not tell.
    const Platform::WeakRef<Utils::FxObject> burst = rig.manager->CreateOrbBurstFx({0.0f, 3.0f, 0.0f}, 0);
    rig.manager->CreateFloaterFx({1.0f, 1.0f, 0.0f}, "$5");
    Platform::SceneObject& cannon = rig.runtime().Scenes().GetPersistentScene().CreateObject("Cannon");
    rig.manager->ShowChargeEffect(&cannon.GetTransform());
    const Platform::WeakRef<Platform::SceneObject> glow = rig.manager->GetShownChargeEffect();
    rig.RunSeconds(0.1);

    ChangeTheme("ThemeNeon");
    // The first count is 20 and not 19 although a burst is out, because that burst belongs to the
    // old pool.
    const std::vector<int> fresh = rig.PooledCounts();
    EXPECT_NE(rig.manager->GetFxPool(FxPoolId::OrbBurst), oldBursts);
    EXPECT_EQ(fresh[0], 20);
    ASSERT_TRUE(burst.IsAlive());
    EXPECT_TRUE(burst->IsSpawned()) << "an effect out at the rebuild plays on";
    ASSERT_TRUE(glow.IsAlive());

    // Back from the old pools, they are freed, and the new pools stay as they were.
    rig.RunSeconds(1.5);
    EXPECT_FALSE(burst.IsAlive());
    // The glow goes back when it is hidden, and the six frames after that let its destruction take
    // place.
    rig.manager->HideChargeEffect();
    rig.RunSeconds(0.1);
    EXPECT_FALSE(glow.IsAlive());
    // An old instance that strayed into a new pool would raise one of these counts.
    EXPECT_EQ(rig.PooledCounts(), fresh);
}

TEST_F(FxPoolsTest, TheManagerDisposesItsPoolsAndFreesWhatIsOutWhenItGoes)
{
    rig.Start();
    const Platform::WeakRef<Utils::FxObject> burst = rig.manager->CreateOrbBurstFx({0.0f, 3.0f, 0.0f}, 1);
    rig.manager->ShowChargedFullScreenEffect();
    const Platform::WeakRef<Platform::SceneObject> glow = rig.manager->GetShownFullScreenEffect();
    // Pools are looked up by template, so both templates are fetched here to ask later whether a
    // pool still stands for them.
    const Platform::Template* bursts = rig.runtime().GetResources().LoadTemplate(FxTemplates::OrbBurstX2Path);
    const Platform::Template* floater = rig.runtime().GetResources().LoadTemplate(FxTemplates::FloaterPath);

    // Destroyed at once, not at the end of a frame, since the next lines look for the pools
    // without running one. The rig's destructor then finds its weak reference empty and skips the
    // manager.
    rig.runtime().DestroyImmediate(*rig.managerObject.Get());
    EXPECT_EQ(Utils::FxObjectPool::GetPoolOfTemplate(*bursts), nullptr);
    EXPECT_EQ(Kestrane::ObjectPooling::SceneObjectPool::GetPoolOfTemplate(*floater), nullptr);
    rig.RunSeconds(1.5);
    EXPECT_FALSE(burst.IsAlive());
    EXPECT_FALSE(glow.IsAlive());
}

// A level-1 ball worth 10 built without a template, so the view's collider and sprite are wired by
// hand. The persistent scene holds the object; View only points into it.
struct TestBall
{
    explicit TestBall(Platform::Runtime& runtime) : Model(BallType::Normal, BallState::Normal, 1, 10)
    {
        Platform::SceneObject& object = runtime.Scenes().GetPersistentScene().CreateObject("Ball");
        object.GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
        auto& collider = object.AddComponent<Platform::CircleCollider>();
        collider.SetRadius(0.5f);
        View = &object.AddComponent<Ball::BallView>();
        View->CircleCollider2D = &collider;
        View->SpriteRenderer = &object.CreateChild("Disc").AddComponent<Platform::SpriteRenderer>();
    }
    BallModel Model;
    Ball::BallView* View = nullptr;
};

// What a busy second of play asks of the effects, once every kind has been shown and returned.
TEST_F(FxPoolsTest, AWarmEffectAllocatesNothing)
{
    rig.Start();
    rig.states.ChangeGameState(GameState::StartPlay);
    rig.states.ChangeGameState(GameState::Playing);
    rig.RunSeconds(13.0);  // the praise-word chance at its highest

    TestBall ball(rig.runtime());
    Platform::SceneObject& missileObject = rig.runtime().Scenes().GetPersistentScene().CreateObject("Missile");
    Missile& missile = missileObject.AddComponent<Missile>();
    Platform::SceneObject& coinObject = rig.runtime().Scenes().GetPersistentScene().CreateObject("Coin");
    auto& coin = coinObject.AddComponent<Drops::CoinDrop>();
    coin.Init(25, true);
    Kestrane::SignalHub::SignalHub& hub = rig.hub();
    int round = 0;
    // One round sends five signals and then runs a third of a second, so effects also end and
    // return inside the counted part. The place steps through seven columns: round 0 gives x = -3,
    // round 6 gives 3 and round 7 is back at -3.
    auto play = [&] {
        const float x = static_cast<float>(round++ % 7) - 3.0f;
        hub.Get<Signals::BallDestroyedSignal>().Dispatch({x, 4.0f, 0.0f}, &ball.Model);
        hub.Get<Signals::BulletHitSignal>().Dispatch(Bullets::BulletHitInfo{
            .BallModel = &ball.Model, .HitPosition = {x, 3.0f, 0.0f}, .BallPosition = {x, 5.0f, 0.0f}, .BallView = ball.View});
        hub.Get<Signals::BallGroundHitSignal>().Dispatch({x, 0.5f, 0.0f}, &ball.Model);
        hub.Get<Signals::MissileHitSignal>().Dispatch(&missile, &ball.Model);
        hub.Get<Signals::CollectDropSignal>().Dispatch(&coin);
        rig.runtime().RunFrames(20);
    };
    for (int i = 0; i < 30; ++i)  // warms every instance the steady rhythm uses, praise words included
        play();
    const std::size_t allocations = OrbBurst::Testing::AllocationCounter::Count([&] {
        for (int i = 0; i < 6; ++i)
            play();
    });
    EXPECT_EQ(allocations, 0u);
}

}  // namespace
}  // namespace Game::Fx::Testing
