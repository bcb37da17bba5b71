/*
 * Checks which effect the manager shows for each event, where it appears, and that it returns to
 * its pool. Most tests start an FxRig, dispatch a signal or call the manager, then compare the
 * pool counts with those taken before and look at the objects now shown. Time moves only when a
 * test runs the rig, so events without a run between them happen at the same instant. Tests that
 * show effects in a loop either run long enough for them to go back or build a fresh rig for each
 * case, since leftovers would spoil the next counts.
 */
#include "tests/playfield/effects/FxRig.h"

#include "src/playfield/balls/BallModel.h"
#include "src/playfield/balls/BallView.h"
#include "src/playfield/balls/contacts/BulletHitInfo.h"
#include "src/playfield/balls/contacts/Missile.h"
#include "src/playfield/drops/CoinDrop.h"
#include "src/playfield/drops/CupDrop.h"
#include "src/playfield/drops/DiamondDrop.h"
#include "src/playfield/drops/PowerUpDrop.h"
#include "src/playfield/drops/StarDrop.h"
#include "src/playfield/effects/FloaterFxComponent.h"

#include "src/core/states/GameState.h"
#include "src/frameworks/pooling/FxObject.h"
#include "src/frameworks/signals/catalogue/BallSignals.h"
#include "src/frameworks/signals/catalogue/CannonSignals.h"
#include "src/frameworks/signals/catalogue/DropSignals.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"
#include "src/frameworks/signals/catalogue/MissileSignals.h"
#include "src/frameworks/signals/catalogue/ThemeSignals.h"
#include "src/frameworks/signals/catalogue/WeaponSignals.h"

#include "platform/physics/CircleCollider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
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

constexpr int Fx(FxPoolId id) { return static_cast<int>(id); }
// PooledCounts lists the particle pools first and the scene-object pools after them, so an
// ObjectPoolId is shifted by the number of particle pools.
constexpr int Obj(ObjectPoolId id) { return static_cast<int>(FxManager::FxPoolCount) + static_cast<int>(id); }
// Not a valid index, so a case's Pool has to be compared with it before it is used on the counts.
constexpr int NoEffect = -1;

// Compares by component with a small tolerance, because positions pass through float transforms;
// the label tells which case failed.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

/// A normal ball's view as the ball template builds it: radius 0.5 at scale `scale`, a coloured disc.
struct TestBall
{
    // The collider's radius stays 0.5 and the scale does the rest: scale 2 makes a ball of radius
    // 1 in the world. The scene object belongs to the persistent scene and outlives this struct.
    TestBall(Platform::Runtime& runtime, BallType type, std::int32_t level, Vector3 at, float scale = 1.0f)
        : Model(type, BallState::Normal, level, 10)
    {
        Platform::SceneObject& object = runtime.Scenes().GetPersistentScene().CreateObject("Ball");
        object.GetTransform().SetPosition(at);
        object.GetTransform().SetLocalScale({scale, scale, scale});
        auto& collider = object.AddComponent<Platform::CircleCollider>();
        collider.SetRadius(0.5f);
        View = &object.AddComponent<Ball::BallView>();
        View->CircleCollider2D = &collider;
        View->SpriteRenderer = &object.CreateChild("Disc").AddComponent<Platform::SpriteRenderer>();
        View->SpriteRenderer->SetColor(DiscColor);
    }

    // The result points at this ball's Model, so it may only be used while the TestBall lives. The
    // ball's position is read at the time of the call.
    Bullets::BulletHitInfo HitFrom(Vector3 hitPosition)
    {
        return {.BallModel = &Model, .HitPosition = hitPosition, .BallPosition = View->GetTransform().GetPosition(), .BallView = View};
    }

    // Set on the disc and later expected as the start colour of a hit effect, which shows that the
    // colour was read from the ball's renderer.
    static constexpr Platform::Color DiscColor{0.2f, 0.6f, 0.9f, 1.0f};
    BallModel Model;
    Ball::BallView* View = nullptr;
};

/// The spawned particle effects, and the scene-object effects out under the shared container.
std::vector<Platform::SceneObject*> ShownEffects(Platform::Runtime& runtime)
{
    // The two kinds of effect are told apart by how they are kept: particle effects carry an
    // FxObject with a spawned flag, scene-object effects count as shown while active.
    std::vector<Platform::SceneObject*> shown;
    std::vector<Utils::FxObject*> effects;
    runtime.FindObjectsOfType(effects);
    for (Utils::FxObject* fx : effects)
        if (fx->IsSpawned())
            shown.push_back(&fx->GetSceneObject());
    // Only direct children of the container are looked at. An effect that has been moved under
    // another parent, such as the charge glow on the cannon, is therefore not in the result.
    std::vector<Platform::SceneObject*> roots;
    runtime.Scenes().GetPersistentScene().GetRootObjects(roots);
    for (Platform::SceneObject* root : roots)
        if (root->GetName() == "SceneObjectPoolContainer")
            for (std::size_t i = 0; i < root->GetChildCount(); ++i)
                if (root->GetChild(i).IsActiveSelf())
                    shown.push_back(&root->GetChild(i));
    return shown;
}

class FxManagerTest : public ::testing::Test
{
protected:
    FxRig rig;
};

// One event and its expected outcome: Act triggers it, Pool is the pool that must lose one object,
// and At is the place of the effect. At is ignored when Pool is NoEffect.
struct ChoiceCase
{
    const char* Event;
    std::function<void(FxRig&)> Act;
    int Pool;  // index into FxRig::PooledCounts, or NoEffect
    Vector3 At;
};

// Goes through the signal, so the manager's subscription is tested along with its choice. The
// burst takes its position from the signal and its size from the ball's level.
void Destroy(FxRig& rig, std::int32_t level)
{
    BallModel ball(BallType::Normal, BallState::Blasted, level, 0);
    rig.hub().Get<Signals::BallDestroyedSignal>().Dispatch({1.0f, 4.0f, 0.0f}, &ball);
}

// Here `level` is the level being played, which selects the boss effect; the ball's own level
// stays 0. The ball has radius 1 at (0, 5) and is hit from (0, 3), so the effect belongs at (0,
// 4).
void BulletOn(FxRig& rig, BallType type, std::int32_t level)
{
    rig.SetLevel(level);
    TestBall ball(rig.runtime(), type, 0, {0.0f, 5.0f, 0.0f}, 2.0f);
    rig.hub().Get<Signals::BulletHitSignal>().Dispatch(ball.HitFrom({0.0f, 3.0f, 0.0f}));
}

// The signal carries no position, so the effect has to take it from the missile's transform.
// `level` is the ball's level and selects the size of the effect.
void MissileOn(FxRig& rig, std::int32_t level)
{
    Platform::SceneObject& object = rig.runtime().Scenes().GetPersistentScene().CreateObject("Missile");
    object.GetTransform().SetPosition({-2.0f, 6.0f, 0.0f});
    Missile& missile = object.AddComponent<Missile>();
    BallModel ball(BallType::Normal, BallState::Normal, level, 10);
    rig.hub().Get<Signals::MissileHitSignal>().Dispatch(&missile, &ball);
}

// Runs all cases on one rig, so each has to leave the pools as it found them.
TEST_F(FxManagerTest, EachEventShowsOneEffectFromItsPoolWhereItHappens)
{
    const Vector3 burstAt{1.0f, 4.0f, 0.0f};
    const Vector3 hitAt{0.0f, 4.0f, 0.0f};  // the outline of a ball of radius 1 at (0, 5), facing a bullet below it
    const Vector3 missileAt{-2.0f, 6.0f, 0.0f};
    // Ball levels 0 to 3 have effects of their own, and an unknown level such as 6 falls back to
    // the first. A floor bounce is put at y 0, so 0.7 becomes 0, while a barrier bounce keeps its
    // height; both lose their z. Boss effects repeat after three boss levels: 5, 10 and 15 take
    // the first, second and third, and 20 takes the first again.
    const ChoiceCase cases[] = {
        {"burst, level 0", [](FxRig& r) { Destroy(r, 0); }, Fx(FxPoolId::OrbBurst), burstAt},
        {"burst, level 1", [](FxRig& r) { Destroy(r, 1); }, Fx(FxPoolId::OrbBurstX2), burstAt},
        {"burst, level 2", [](FxRig& r) { Destroy(r, 2); }, Fx(FxPoolId::OrbBurstX3), burstAt},
        {"burst, level 3", [](FxRig& r) { Destroy(r, 3); }, Fx(FxPoolId::OrbBurstX4), burstAt},
        {"burst, an unknown level", [](FxRig& r) { Destroy(r, 6); }, Fx(FxPoolId::OrbBurst), burstAt},
        {"bounce on the floor",
         [](FxRig& r) { r.hub().Get<Signals::BallGroundHitSignal>().Dispatch({1.5f, 0.7f, 0.3f}, nullptr); },
         Fx(FxPoolId::BallGroundHit), {1.5f, 0.0f, 0.0f}},
        {"bounce on the barrier",
         [](FxRig& r) { r.hub().Get<Signals::BallBlockHitSignal>().Dispatch({-1.0f, 3.0f, 0.4f}, nullptr); },
         Fx(FxPoolId::BallGroundHit), {-1.0f, 3.0f, 0.0f}},
        {"bullet on a normal ball", [](FxRig& r) { BulletOn(r, BallType::Normal, 7); }, Fx(FxPoolId::BulletHit), hitAt},
        {"bullet on a power-up ball", [](FxRig& r) { BulletOn(r, BallType::PowerUp, 7); }, NoEffect, {}},
        {"bullet on the level-5 boss", [](FxRig& r) { BulletOn(r, BallType::BossEight, 5); }, Fx(FxPoolId::BulletHitBoss1), hitAt},
        {"bullet on the level-10 boss", [](FxRig& r) { BulletOn(r, BallType::BossFloat, 10); }, Fx(FxPoolId::BulletHitBoss2), hitAt},
        {"bullet on the level-15 boss", [](FxRig& r) { BulletOn(r, BallType::BossRoll, 15); }, Fx(FxPoolId::BulletHitBoss3), hitAt},
        {"bullet on the level-20 boss", [](FxRig& r) { BulletOn(r, BallType::BossEight, 20); }, Fx(FxPoolId::BulletHitBoss1), hitAt},
        {"missile on level 0", [](FxRig& r) { MissileOn(r, 0); }, Fx(FxPoolId::MissileHit), missileAt},
        {"missile on level 1", [](FxRig& r) { MissileOn(r, 1); }, Fx(FxPoolId::MissileHitX2), missileAt},
        {"missile on level 2", [](FxRig& r) { MissileOn(r, 2); }, Fx(FxPoolId::MissileHitX3), missileAt},
        {"missile on level 3", [](FxRig& r) { MissileOn(r, 3); }, Fx(FxPoolId::MissileHitX4), missileAt},
        {"new missile launchers",
         [](FxRig& r) { r.hub().Get<Signals::ShowMissilePowerUp>().Dispatch({0.0f, 0.5f, 0.0f}); },
         Obj(ObjectPoolId::CannonUpgrade), {0.0f, 0.5f, 0.0f}},
        {"missile display of a screen",
         [](FxRig& r) { r.hub().Get<Signals::ShowMissilePowerUpUI>().Dispatch({2.0f, 12.0f, 0.0f}); },
         Obj(ObjectPoolId::UIUpgrade), {2.0f, 12.0f, 0.0f}},
        {"boss beaten", [](FxRig& r) { r.manager->DestroyBossFx({0.0f, 8.0f, 0.0f}); }, Obj(ObjectPoolId::BossDestroy),
         {0.0f, 8.0f, 0.0f}},
        {"cannon blown up", [](FxRig& r) { r.manager->ShowCannonDestroyFx({0.5f, 0.6f, 0.0f}); },
         Obj(ObjectPoolId::CannonDestroy), {0.5f, 0.6f, 0.0f}},
    };
    rig.Start();
    for (const ChoiceCase& c : cases)
    {
        SCOPED_TRACE(c.Event);
        // Comparing all counts, not just the expected pool's, also catches a second effect taken
        // from another pool.
        std::vector<int> expected = rig.PooledCounts();
        c.Act(rig);
        if (c.Pool != NoEffect)
            --expected[static_cast<std::size_t>(c.Pool)];
        EXPECT_EQ(rig.PooledCounts(), expected);
        const std::vector<Platform::SceneObject*> shown = ShownEffects(rig.runtime());
        // Has to stop the test on a mismatch, because front() below needs an element.
        ASSERT_EQ(shown.size(), c.Pool == NoEffect ? 0u : 1u);
        if (c.Pool != NoEffect)
            ExpectNear(shown.front()->GetTransform().GetPosition(), c.At, c.Event);
        // Let every effect go back (the longest runs 2.5 s), so the next case starts from full pools.
        rig.RunSeconds(3.0);
    }
}

// Every shipped theme names effects the store has, and its bursts take their colours from the theme.
TEST_F(FxManagerTest, EveryThemeBuildsEveryPoolAndTintsItsBurstsWithItsOwnColours)
{
    const char* const themes[] = {"ThemeCandyCanes", "ThemeCandyRainbow", "ThemeCandyTrees", "ThemeCastle", "ThemeChina",
                                  "ThemeConfetti", "ThemeDesert", "ThemeEaster", "ThemeEgypt", "ThemeJungle",
                                  "ThemeMoon", "ThemeMountain", "ThemeNeon", "ThemeSplatter", "ThemeStonehenge",
                                  "ThemeViking", "ThemeVillage", "ThemeVolcano", "ThemeWall", "ThemeWarzone"};
    rig.Start();
    for (const char* name : themes)
    {
        SCOPED_TRACE(name);
        // The theme is replaced before the signal goes out, and the signal carries only nulls, so
        // the manager has to take the new theme from the rig.
        rig.theme.Info = rig.LoadTheme(name);
        ASSERT_FALSE(rig.theme.Info.ColorsForRandomFx.empty());
        rig.hub().Get<Signals::ThemeChangedSignal>().Dispatch(nullptr, nullptr);
        // An empty pool would mean that an effect named by the theme could not be built.
        for (int count : rig.PooledCounts())
            EXPECT_GT(count, 0);
        // One burst and one missile hit, both for ball level 2, stand for the tinted effects.
        Utils::FxObject* const tintedEffects[] = {rig.manager->CreateOrbBurstFx({0.0f, 3.0f, 0.0f}, 2),
                                                  rig.manager->CreateMissileHitFx({0.0f, 3.0f, 0.0f}, 2)};
        for (Utils::FxObject* fx : tintedEffects)
        {
            ASSERT_NE(fx, nullptr);
            // The tinted particle system has a different name in different effects, so "Fire" is
            // tried when there is no "Shards".
            auto* tinted = Platform::Renderer::FindByObjectName<Platform::ParticleSystem>(fx->GetSceneObject(), "Shards");
            if (tinted == nullptr)
                tinted = Platform::Renderer::FindByObjectName<Platform::ParticleSystem>(fx->GetSceneObject(), "Fire");
            ASSERT_NE(tinted, nullptr);
            const std::vector<Platform::Color>& colours = rig.theme.Info.ColorsForRandomFx;
            // The colour is picked from the theme's list, so any entry is accepted, but it has to
            // match exactly.
            EXPECT_NE(std::find(colours.begin(), colours.end(), tinted->GetStartColor()), colours.end());
        }
        // Gives both effects time to end before the next theme is loaded.
        rig.RunSeconds(2.5);
    }
}

// One kind of drop and the text expected when it is collected. Make adds the drop component to an
// object supplied by the test and returns it.
struct FloaterCase
{
    const char* Drop;
    std::function<Drops::ADrop&(Platform::SceneObject&)> Make;
    const char* Text;  // null: no floating text
};

// Returns a factory instead of a drop, because the scene object does not exist yet when the table
// of cases is built. The value is copied into the lambda.
template <class TDrop>
std::function<Drops::ADrop&(Platform::SceneObject&)> DropWorth(std::int32_t value)
{
    return [value](Platform::SceneObject& object) -> Drops::ADrop& {
        auto& drop = object.AddComponent<TDrop>();
        drop.Init(value, true);
        return drop;
    };
}

// Power-ups are told apart by type, not value, so the type is set directly and Init is not called.
std::function<Drops::ADrop&(Platform::SceneObject&)> PowerUp(PowerUps::PowerUpType type)
{
    return [type](Platform::SceneObject& object) -> Drops::ADrop& {
        auto& drop = object.AddComponent<Drops::PowerUpDrop>();
        drop.PowerUpType = type;
        return drop;
    };
}

TEST_F(FxManagerTest, ACollectedDropFloatsItsTextWhereItWas)
{
    using PowerUps::PowerUpType;
    // Coins and diamonds show their value with a different prefix, power-ups show a fixed name,
    // and cups and stars show nothing. The cast 9 stands for a type outside the known set: it has
    // to be passed over without a text.
    const FloaterCase cases[] = {
        {"coins worth 12", DropWorth<Drops::CoinDrop>(12), "$12"},
        {"diamonds worth 3", DropWorth<Drops::DiamondDrop>(3), "+3"},
        {"coin pack", PowerUp(PowerUpType::CoinPack), "COINS"},
        {"extra cannon", PowerUp(PowerUpType::ExtraCannon), "EXTRA CANNON"},
        {"ghost", PowerUp(PowerUpType::GhostCannon), "GHOST"},
        {"freeze", PowerUp(PowerUpType::Freeze), "FREEZE"},
        {"split bullets", PowerUp(PowerUpType::SplitBullets), "SPLIT SHOT"},
        {"weapon speed-up", PowerUp(PowerUpType::WeaponSpeedUp), "WEAPON SPEED UP"},
        {"a power-up of no known type", PowerUp(static_cast<PowerUpType>(9)), nullptr},
        {"a cup", DropWorth<Drops::CupDrop>(1), nullptr},
        {"a star", DropWorth<Drops::StarDrop>(1), nullptr},
    };
    rig.Start();
    const Vector3 dropAt{-1.5f, 0.4f, 0.0f};
    for (const FloaterCase& c : cases)
    {
        SCOPED_TRACE(c.Drop);
        Platform::SceneObject& object = rig.runtime().Scenes().GetPersistentScene().CreateObject("Drop");
        object.GetTransform().SetPosition(dropAt);
        Drops::ADrop& drop = c.Make(object);
        // The drop is only announced as collected; the test keeps the object and destroys it at
        // the end of the case.
        rig.hub().Get<Signals::CollectDropSignal>().Dispatch(&drop);
        const std::vector<Platform::SceneObject*> shown = ShownEffects(rig.runtime());
        ASSERT_EQ(shown.size(), c.Text != nullptr ? 1u : 0u);
        if (c.Text != nullptr)
        {
            const auto* floater = shown.front()->GetComponent<FloaterFxComponent>();
            ASSERT_NE(floater, nullptr);
            EXPECT_EQ(floater->Text->GetText(), c.Text);
            // The outline is made of copies of the text, so a copy left with an earlier text would
            // show behind the new one.
            for (const Platform::WorldText* copy : floater->Outline)
                EXPECT_EQ(copy->GetText(), c.Text);
            ExpectNear(shown.front()->GetTransform().GetPosition(), dropAt, c.Drop);
        }
        // By 1.5 s the text has to be gone, so the next case starts with nothing shown.
        rig.RunSeconds(1.5);
        EXPECT_TRUE(ShownEffects(rig.runtime()).empty()) << "the text went back to its pool";
        rig.runtime().DestroyImmediate(object);
    }
}

// One hit position with the outline point and the turn expected for it. From names the side the
// bullet comes from.
struct HitCase
{
    const char* From;
    Vector3 Hit;
    Vector3 ExpectedAt;
    float ExpectedDegrees;
};

// The effect sits on the ball's outline facing the bullet, turned along the line from the hit to the centre.
TEST_F(FxManagerTest, ABulletHitSitsOnTheOutlineTurnedAlongTheHitAndTakesTheBallsColour)
{
    const Vector3 centre{1.0f, 5.0f, 0.0f};
    const float r = 0.75f;  // radius 0.5 at scale 1.5
    // At 45 degrees the outline point is r / sqrt(2), about 0.53, away from the centre in both x
    // and y.
    const float diagonal = r / std::sqrt(2.0f);
    // The angle is that of the line through hit and centre, without a direction, so it stays
    // within -90 to 90. From below the line runs (0, 1), giving 90. From the right it runs (-0.8,
    // 0), which gives 0 and not 180. From below right it runs (-0.5, 0.5), giving -45. A hit at
    // the centre has no line: the effect stays at the centre, unturned.
    const HitCase cases[] = {
        {"below", {1.0f, 4.0f, 0.0f}, {1.0f, 5.0f - r, 0.0f}, 90.0f},
        {"above", {1.0f, 6.0f, 0.0f}, {1.0f, 5.0f + r, 0.0f}, -90.0f},
        {"the left", {0.2f, 5.0f, 0.0f}, {1.0f - r, 5.0f, 0.0f}, 0.0f},
        {"the right", {1.8f, 5.0f, 0.0f}, {1.0f + r, 5.0f, 0.0f}, 0.0f},
        {"below left", {0.5f, 4.5f, 0.0f}, {1.0f - diagonal, 5.0f - diagonal, 0.0f}, 45.0f},
        {"below right", {1.5f, 4.5f, 0.0f}, {1.0f + diagonal, 5.0f - diagonal, 0.0f}, -45.0f},
        {"the centre", centre, centre, 0.0f},
    };
    rig.Start();
    for (const HitCase& c : cases)
    {
        SCOPED_TRACE(c.From);
        TestBall ball(rig.runtime(), BallType::Normal, 0, centre, 1.5f);
        // Called directly rather than by signal, since the subject here is the placing and not the
        // subscription.
        rig.manager->OnBulletHit(ball.HitFrom(c.Hit));
        const std::vector<Platform::SceneObject*> shown = ShownEffects(rig.runtime());
        ASSERT_EQ(shown.size(), 1u);
        ExpectNear(shown.front()->GetTransform().GetPosition(), c.ExpectedAt, c.From);
        EXPECT_NEAR(FxManager::HitRotationDegrees(centre, c.Hit), c.ExpectedDegrees, 1e-3f);
        // Turning the right-hand axis by the effect's rotation and measuring its angle checks that
        // the computed degrees really reached the transform.
        const Vector3 turned = shown.front()->GetTransform().GetRotation() * Vector3::Right();
        EXPECT_NEAR(std::atan2(turned.y, turned.x) * Platform::Mathf::Rad2Deg, c.ExpectedDegrees, 1e-2f);
        EXPECT_EQ(shown.front()->GetComponent<Platform::ParticleSystem>()->GetStartColor(), TestBall::DiscColor);
        // Out of the bullet-hit pool's refusal window before the next case.
        rig.RunSeconds(1.0);
    }
}

// The ball has radius 0.5 at (0, 5). The first two hits land on the outline at (0, 4.5) and about
// (0.05, 4.5), so close that the second is refused. The third lands at (0, 5.5), a full unit away,
// and is shown although no time has passed.
TEST_F(FxManagerTest, RapidHitsOnOneSpotShowOneEffect)
{
    rig.Start();
    TestBall ball(rig.runtime(), BallType::Normal, 0, {0.0f, 5.0f, 0.0f});
    rig.manager->OnBulletHit(ball.HitFrom({0.0f, 4.0f, 0.0f}));
    rig.manager->OnBulletHit(ball.HitFrom({0.1f, 4.0f, 0.0f}));
    EXPECT_EQ(ShownEffects(rig.runtime()).size(), 1u);
    rig.manager->OnBulletHit(ball.HitFrom({0.0f, 6.0f, 0.0f}));  // the far side of the ball
    EXPECT_EQ(ShownEffects(rig.runtime()).size(), 2u);
}

// The second case is about a millionth away from the centre, so near-equal points count as equal
// too. Not-a-number input has to give 0, because otherwise it would pass into the effect's
// rotation.
TEST_F(FxManagerTest, TheHitRotationIsZeroForAHitAtTheCentreOrAtAnUnreadablePlace)
{
    const float nan = std::nanf("");
    EXPECT_EQ(FxManager::HitRotationDegrees({1.0f, 2.0f, 0.0f}, {1.0f, 2.0f, 0.0f}), 0.0f);
    EXPECT_EQ(FxManager::HitRotationDegrees({1.0f, 2.0f, 0.0f}, {1.0f, 2.000001f, 0.0f}), 0.0f);
    EXPECT_EQ(FxManager::HitRotationDegrees({nan, 2.0f, 0.0f}, {1.0f, 2.0f, 0.0f}), 0.0f);
}

// States are entered in order with no time between them, so only the last one lasts for Seconds.
struct ChanceCase
{
    const char* Flow;
    std::vector<GameState> States;
    double Seconds;  // of play after the last state change
    float Expected;
};

// The chance is 0 until a level starts, then 25, and grows by 2 per second of play: 5 s give 35.
// After 20 s it would be 65 but is held at 50, which is reached after 12.5 s. In the paused case
// no time was spent in play, so 25 remains.
TEST_F(FxManagerTest, ThePraiseWordChanceStartsAtEachLevelAndGrowsOnlyInPlay)
{
    const ChanceCase cases[] = {
        {"before any play", {GameState::Waiting}, 5.0, 0.0f},
        {"at the level start", {GameState::StartPlay}, 5.0, 25.0f},
        {"after 5 s of play", {GameState::StartPlay, GameState::Playing}, 5.0, 35.0f},
        {"after 20 s of play", {GameState::StartPlay, GameState::Playing}, 20.0, 50.0f},
        {"while paused", {GameState::StartPlay, GameState::Playing, GameState::Paused}, 5.0, 25.0f},
        {"at the next level start", {GameState::StartPlay, GameState::Playing, GameState::StartPlay}, 0.0, 25.0f},
    };
    for (const ChanceCase& c : cases)
    {
        SCOPED_TRACE(c.Flow);
        // A rig of its own for each case, so no chance or state is carried over.
        FxRig fresh;
        fresh.Start();
        for (GameState state : c.States)
            fresh.states.ChangeGameState(state);
        fresh.RunSeconds(c.Seconds);
        // The tolerance is a little more than one frame's growth, 2 / 60 or about 0.033.
        EXPECT_NEAR(fresh.manager->GetWordingChance(), c.Expected, 0.05f);
    }
}

TEST_F(FxManagerTest, APraiseWordWaitsHalfASecondOfGameClockAfterTheLast)
{
    rig.Start();
    rig.states.ChangeGameState(GameState::StartPlay);
    rig.states.ChangeGameState(GameState::Playing);
    // Slightly more than the 12.5 s the chance needs to grow from 25 to its maximum, so later play
    // time no longer changes it.
    rig.RunSeconds(13.0);
    ASSERT_FLOAT_EQ(rig.manager->GetWordingChance(), FxManager::MaxWordingChance);
    const int wording = Obj(ObjectPoolId::Wording);
    const int burst = Fx(FxPoolId::OrbBurst);
    // A word appears by chance, so balls are destroyed until the word pool loses an object, with
    // 60 tries as the limit. No frame runs in the loop, so the clock stands still during the
    // tries.
    auto destroyUntilWord = [&] {
        for (int i = 0; i < 60; ++i)
        {
            const int before = rig.PooledCounts()[wording];
            Destroy(rig, 0);
            if (rig.PooledCounts()[wording] < before)
                return true;
        }
        return false;
    };
    ASSERT_TRUE(destroyUntilWord());
    const double shownAt = rig.manager->GetLastShownWordingTime();
    // Exact equality holds because no frame has run since the word was shown.
    EXPECT_DOUBLE_EQ(shownAt, rig.services.gameTime->Timestamp());

    // Still inside the half second. Ten bursts at the maximum chance make it very unlikely that no
    // word appears by luck alone.
    rig.RunSeconds(0.4);
    const std::vector<int> before = rig.PooledCounts();
    for (int i = 0; i < 10; ++i)
        Destroy(rig, 0);
    const std::vector<int> after = rig.PooledCounts();
    // The wait applies to words only; the bursts themselves must not be held back by it.
    EXPECT_EQ(after[burst], before[burst] - 10) << "every burst is shown";
    EXPECT_EQ(after[wording], before[wording]) << "no word within half a second";
    EXPECT_FLOAT_EQ(rig.manager->GetWordingChance(), FxManager::MaxWordingChance) << "a word does not lower the chance";

    // Together with the 0.4 s before, 0.6 s have passed since the last word, so one may appear
    // again.
    rig.RunSeconds(0.2);
    EXPECT_TRUE(destroyUntilWord());
}

// How often the ability has been used already, and whether the release hint is still expected.
struct ReleaseCase
{
    std::int32_t UsedCount;
    bool HintShown;
};

TEST_F(FxManagerTest, AFullChargeShowsItsGlowOnTheCannonAndTheReleaseHintOnlyForTheFirstUses)
{
    // 9 and 10 sit on both sides of the limit: the hint shows while the count is below 10.
    const ReleaseCase cases[] = {{0, true}, {9, true}, {10, false}, {25, false}};
    for (const ReleaseCase& c : cases)
    {
        SCOPED_TRACE(c.UsedCount);
        FxRig fresh;
        // The count is chosen before the rig starts and before the charge that has to look at it.
        fresh.abilities.Count = c.UsedCount;
        fresh.Start();
        Platform::SceneObject& cannon = fresh.runtime().Scenes().GetPersistentScene().CreateObject("Cannon");
        cannon.GetTransform().SetPosition({1.0f, 0.3f, 0.0f});
        fresh.hub().Get<Signals::ChargeDone>().Dispatch(&cannon.GetTransform());
        Platform::SceneObject* glow = fresh.manager->GetShownChargeEffect();
        ASSERT_NE(glow, nullptr);
        EXPECT_EQ(glow->GetParent(), &cannon);
        // The cannon stands at y 0.3, so the glow sits 0.5 above it and the hint, at 2.9, sits 2.6
        // above it.
        ExpectNear(glow->GetTransform().GetPosition(), {1.0f, 0.8f, 0.0f}, "glow");
        Platform::SceneObject* hint = fresh.manager->GetShownReleaseEffect();
        // The glow shows whatever the count is; only the hint depends on it.
        ASSERT_EQ(hint != nullptr, c.HintShown);
        if (hint != nullptr)
        {
            EXPECT_EQ(hint->GetParent(), &cannon);
            ExpectNear(hint->GetTransform().GetPosition(), {1.0f, 2.9f, 0.0f}, "hint");
        }

        // A second full charge keeps the one glow; the hint is shown anew, never twice at once.
        fresh.hub().Get<Signals::ChargeDone>().Dispatch(&cannon.GetTransform());
        EXPECT_EQ(fresh.manager->GetShownChargeEffect(), glow);
        // Counting children catches a duplicate that the manager's own pointers would not reveal:
        // glow and hint make two, the glow alone makes one.
        EXPECT_EQ(cannon.GetChildCount(), c.HintShown ? 2u : 1u);

        // It follows the cannon until the charge is spent.
        cannon.GetTransform().SetPosition({-2.0f, 0.3f, 0.0f});
        // Only the cannon was moved and no frame was run, so the glow follows through its parent
        // and not through an update.
        ExpectNear(glow->GetTransform().GetPosition(), {-2.0f, 0.8f, 0.0f}, "moved glow");
        const std::vector<int> out = fresh.PooledCounts();
        fresh.manager->HideChargeEffect();
        fresh.manager->HideReleaseEffect();
        // Hiding the glow a second time must do nothing. If it were handed back twice, its pool
        // would grow by two instead of the one expected below.
        fresh.manager->HideChargeEffect();
        EXPECT_EQ(cannon.GetChildCount(), 0u);
        EXPECT_EQ(fresh.manager->GetShownChargeEffect(), nullptr);
        EXPECT_EQ(fresh.manager->GetShownReleaseEffect(), nullptr);
        EXPECT_EQ(fresh.PooledCounts()[Obj(ObjectPoolId::Charged)], out[Obj(ObjectPoolId::Charged)] + 1);
        // When no hint was shown, hiding it must leave its pool's count unchanged.
        EXPECT_EQ(fresh.PooledCounts()[Obj(ObjectPoolId::ReleaseWording)],
                  out[Obj(ObjectPoolId::ReleaseWording)] + (c.HintShown ? 1 : 0));
    }
}

TEST_F(FxManagerTest, WithoutAnAbilityCountTheReleaseHintShows)
{
    // Started without the collaborator that supplies the use count; its absence must neither stop
    // the effect nor hide the hint.
    rig.Start(false);
    Platform::SceneObject& cannon = rig.runtime().Scenes().GetPersistentScene().CreateObject("Cannon");
    rig.hub().Get<Signals::ChargeDone>().Dispatch(&cannon.GetTransform());
    EXPECT_NE(rig.manager->GetShownReleaseEffect(), nullptr);
}

TEST_F(FxManagerTest, TheFullScreenGlowCoversTheViewAndBlinksTwoSecondsOnFiveOffUntilHidden)
{
    rig.Start();
    rig.manager->ShowChargedFullScreenEffect();
    Platform::SceneObject* glow = rig.manager->GetShownFullScreenEffect();
    ASSERT_NE(glow, nullptr);
    ExpectNear(glow->GetTransform().GetPosition(), {0.0f, FxRig::CameraAt.y, 0.0f}, "centre");
    // The size is twice the camera boundary, which holds half extents: 4.5 and 8 give 9 by 16. The
    // centre follows the camera's height.
    ExpectNear(glow->GetTransform().GetLocalScale(), {9.0f, 16.0f, 0.0f}, "size");
    EXPECT_NEAR(rig.manager->GetCameraBoundary().x, 4.5f, 1e-4f);
    EXPECT_NEAR(rig.manager->GetCameraBoundary().y, 8.0f, 1e-4f);

    // Sampled in the middle of each phase: shown 0-2 s, hidden 2-7 s, shown 7-9 s, hidden 9-14 s.
    const struct
    {
        double At;
        bool Shown;
    } phases[] = {{1.0, true}, {4.0, false}, {8.0, true}, {10.0, false}, {15.0, true}};
    // RunSeconds takes a duration while the table holds times since the start, so only the
    // difference is run: 1, 3, 4, 2 and 5 s. One cycle takes 7 s, so 15 s falls into the third
    // shown phase, 14 to 16 s.
    double now = 0.0;
    for (const auto& phase : phases)
    {
        rig.RunSeconds(phase.At - now);
        now = phase.At;
        EXPECT_EQ(glow->IsActiveSelf(), phase.Shown) << phase.At << " s";
    }
    // Made while the glow is showing, at 15 s; a second object here would leave the first with no
    // one to hide it.
    rig.manager->ShowChargedFullScreenEffect();
    EXPECT_EQ(rig.manager->GetShownFullScreenEffect(), glow) << "a second show changes nothing";

    // The manager forgets the glow and the object is switched off at once, without waiting for the
    // end of a phase.
    rig.manager->HideChargedFullScreenEffect();
    EXPECT_EQ(rig.manager->GetShownFullScreenEffect(), nullptr);
    EXPECT_FALSE(glow->IsActiveSelf());
    // Longer than a full cycle of 7 s, so a blink left running would have had time to switch the
    // object on again.
    rig.RunSeconds(8.0);
    EXPECT_FALSE(glow->IsActiveSelf()) << "the blink stopped";
    // Called with nothing shown, which has to be accepted without effect.
    rig.manager->HideChargedFullScreenEffect();
}

TEST_F(FxManagerTest, EveryStateChangeResendsTheThemeForTheScreens)
{
    rig.Start();
    std::vector<ThemeInfo*> sent;
    // Added after the start, so only the themes sent by the two state changes below are collected.
    rig.hub().Get<Signals::ChangeThemeSignal>().AddListener(this, [&](ThemeInfo* theme) { sent.push_back(theme); });
    rig.states.ChangeGameState(GameState::Waiting);
    rig.states.ChangeGameState(GameState::StartPlay);
    // One send for each change, and both times the same theme object, not a copy.
    EXPECT_EQ(sent, (std::vector<ThemeInfo*>{&rig.theme.Info, &rig.theme.Info}));
    // The listener writes to a local vector, so it has to be removed before the vector goes out of
    // scope.
    rig.hub().RemoveAllListeners(this);
}

}  // namespace
}  // namespace Game::Fx::Testing
