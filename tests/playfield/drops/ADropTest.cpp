/*
 * Pins down how a single drop moves and how long it lives, by running whole frames and comparing
 * with numbers worked out by hand. Plain puts a drop with a chosen position and velocity on the
 * field for the motion tests; Coin bursts a ball to get a drop with a countdown. In flight a drop
 * is ruled by gravity, ground and walls, at rest by sideways drag, and once sent to the cannon by
 * a fixed glide. Timeouts are counted from the signal hub, and an expired drop goes back to its
 * pool.
 */
#include "src/playfield/drops/ADrop.h"

#include "src/playfield/drops/CoinDrop.h"
#include "src/playfield/drops/CupDrop.h"
#include "src/playfield/drops/StarDrop.h"

#include "src/core/config/MultiplySpinnerConfig.h"
#include "src/frameworks/signals/catalogue/DropSignals.h"

#include "tests/playfield/drops/DropsRig.h"

#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <vector>

namespace Game::Drops
{
namespace
{

constexpr float Dt = 1.0f / 60.0f;
constexpr float PlainRadius = 0.5f * 0.44f;  // the plain generic drop's collider at its scale

struct ADropFixture : ::testing::Test
{
    Testing::DropsRig rig;
    int timeouts = 0;
    // Only its address matters: it is the key that TearDown uses to remove the listener, which
    // captures this fixture.
    int owner = 0;

    void SetUp() override
    {
        Config::RemoteConfigs::GetItemOrDefault<Config::MultiplySpinnerConfig>().AddDiamondOnLosePercent = 0;
        rig.Start();
        rig.services.hub.Get<Signals::DropTimeoutSignal>().AddListener(&owner, [this](ADrop*) { ++timeouts; });
    }
    void TearDown() override { rig.services.hub.RemoveAllListeners(&owner); }

    /// A drop without pictures or a lifetime of its own, placed and moving as given.
    ADrop& Plain(Platform::Vector3 position, Platform::Vector2 velocity)
    {
        // The drop exists as soon as Dispatch returns and is the last in the list. Its rotation
        // and velocity are then overwritten, so results don't depend on how it was spawned.
        rig.services.hub.Get<Signals::GenericDropRequestSignal>().Dispatch(position, Testing::PlainGenericId);
        ADrop& drop = *rig.Drops().back();
        drop.GetTransform().SetRotation(Platform::Quaternion::Identity());
        drop.SetVelocity(velocity);
        return drop;
    }
    /// One coin of value 1 from a smallest ball of a level that has run 25 s.
    CoinDrop& Coin()
    {
        rig.StartLevel(1).PlayTime = 25.0f;
        rig.Burst(Ball::BallType::Normal, 0, {0.0f, 3.0f, 0.0f});
        return *rig.DropsOf<CoinDrop>().back();
    }
    bool IsBlinking(const ADrop& drop) const
    {
        for (Platform::SpriteRenderer* renderer : drop.Renderers)
            if (rig.tweens.HasTweensOf(renderer))
                return true;
        return false;
    }
};

TEST_F(ADropFixture, FallsBouncesAndComesToRest)
{
    struct Case
    {
        const char* Name;
        float Y;
        Platform::Vector2 Velocity;
        Platform::Vector2 VelocityAfter;
        bool Resting;
    };
    const float g = -9.81f * Dt;
    // Each row runs one frame. In the air the speed changes by -0.1635. On landing gravity is left
    // out and 0.4 of the speed comes back, so 5 gives exactly 2; at 1 the rebound would be 0.4,
    // and the drop rests instead, keeping its sideways 0.3.
    const Case cases[] = {
        {"in the air gravity pulls", 3.0f, {0.0f, 0.0f}, {0.0f, g}, false},
        {"landing at 5 bounces back at 2", PlainRadius, {0.0f, -5.0f}, {0.0f, 5.0f * 0.4f}, false},
        {"landing at 1 rests at once", PlainRadius, {0.3f, -1.0f}, {0.3f, 0.0f}, true},
        {"landing slowly rests at once", PlainRadius - 0.05f, {0.0f, -0.4f}, {0.0f, 0.0f}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        ADrop& drop = Plain({0.0f, c.Y, 0.0f}, c.Velocity);
        rig.services.runtime.RunFrame();
        EXPECT_NEAR(drop.GetVelocity().x, c.VelocityAfter.x, 1e-5f);
        EXPECT_NEAR(drop.GetVelocity().y, c.VelocityAfter.y, 1e-5f);
        EXPECT_EQ(drop.IsBounceComplete(), c.Resting);
        // Touching counts as landing, hence <= 0. A drop that starts too low is first lifted to
        // its radius, 0.17 to 0.22, and then moves with its new velocity for the frame: the
        // bouncing one ends at 0.22 + 2 / 60 = 0.2533.
        const float expectedY = (c.Y - PlainRadius <= 0.0f ? PlainRadius : c.Y) + c.VelocityAfter.y * Dt;
        EXPECT_NEAR(drop.GetTransform().GetPosition().y, expectedY, 1e-5f);
    }
}

TEST_F(ADropFixture, ALyingDropSlidesToAStopTheSameWayInBothDirections)
{
    for (float direction : {-1.0f, 1.0f})
    {
        SCOPED_TRACE(direction);
        // Landing at 0.5 brings it to rest in one frame; only then is the sideways speed given, so
        // that drag alone acts on it.
        ADrop& drop = Plain({0.0f, PlainRadius, 0.0f}, {0.0f, -0.5f});
        rig.services.runtime.RunFrame();
        ASSERT_TRUE(drop.IsBounceComplete());
        drop.SetVelocity({0.6f * direction, 0.0f});
        std::vector<float> speeds;
        for (int frame = 0; frame < 8; ++frame)
        {
            rig.services.runtime.RunFrame();
            speeds.push_back(drop.GetVelocity().x * direction);
            EXPECT_FLOAT_EQ(drop.GetTransform().GetPosition().y, PlainRadius);
        }
        // The speed is multiplied by 0.97 a frame: 0.582, 0.5645, 0.5476, 0.5312, 0.5152. The
        // sixth product would fall under 0.5 and becomes exactly zero.
        const float drag = 0.97f;
        float expected = 0.6f;
        for (int frame = 0; frame < 5; ++frame)
        {
            expected *= drag;
            EXPECT_NEAR(speeds[static_cast<std::size_t>(frame)], expected, 1e-5f) << frame;
        }
        EXPECT_GT(speeds[4], 0.5f);
        EXPECT_EQ(speeds[5], 0.0f);  // 0.4998 is below the stop speed
        EXPECT_EQ(speeds[7], 0.0f);
    }
}

TEST_F(ADropFixture, WallsTurnItBack)
{
    struct Case
    {
        float X;
        float VelocityX;
        float PlacedX;
    };
    // At 4.4 the drop's edge reaches 4.62, past the wall at 4.5. It is put back to 4.28, its speed
    // is reversed without loss, and the same frame carries it 0.025 inward to 4.255.
    const Case cases[] = {{4.4f, 1.5f, 4.5f - PlainRadius}, {-4.4f, -1.5f, PlainRadius - 4.5f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.X);
        ADrop& drop = Plain({c.X, 3.0f, 0.0f}, {c.VelocityX, 0.0f});
        rig.services.runtime.RunFrame();
        EXPECT_FLOAT_EQ(drop.GetVelocity().x, -c.VelocityX);
        EXPECT_NEAR(drop.GetTransform().GetPosition().x, c.PlacedX - c.VelocityX * Dt, 1e-5f);
    }
}

TEST_F(ADropFixture, SentToTheCannonItGlidesATenthOfAUnitAFrame)
{
    ADrop& drop = Plain({0.0f, PlainRadius, 0.0f}, {0.0f, -0.5f});
    rig.services.runtime.RunFrame();
    drop.NeedMoveToCannon = true;
    rig.services.runtime.RunFrame();
    EXPECT_FLOAT_EQ(drop.GetTransform().GetPosition().x, 0.0f);  // no cannon built yet: it stays

    Platform::SceneObject& cannon = rig.services.runtime.Scenes().GetActiveScene()->CreateObject("Cannon");
    // Same height as the drop, so the whole glide shows in x; the last step is cut to 0.05 and
    // does not overshoot.
    cannon.GetTransform().SetPosition({0.25f, PlainRadius, 0.0f});
    rig.cannon.Cannon = &cannon;
    rig.services.runtime.RunFrame();
    EXPECT_NEAR(drop.GetTransform().GetPosition().x, 0.1f, 1e-5f);
    rig.services.runtime.RunFrame();
    EXPECT_NEAR(drop.GetTransform().GetPosition().x, 0.2f, 1e-5f);
    rig.services.runtime.RunFrame();
    EXPECT_FLOAT_EQ(drop.GetTransform().GetPosition().x, 0.25f);
}

TEST_F(ADropFixture, ACoinBlinksForItsLastTwoSecondsAndTimesOut)
{
    CoinDrop& coin = Coin();
    const Platform::WeakRef<ADrop> held(&coin);
    EXPECT_TRUE(coin.HasLifetimeRoutine());
    // The checks sit just around the two deadlines of a 10 s life: 7.9 and 8.1 for the blinking,
    // 9.9 and 10.1 for the timeout.
    rig.RunSeconds(7.9);
    EXPECT_FALSE(IsBlinking(coin));
    rig.RunSeconds(0.2);
    EXPECT_TRUE(IsBlinking(coin));
    rig.RunSeconds(1.8);
    EXPECT_EQ(timeouts, 0);
    rig.RunSeconds(0.2);
    EXPECT_EQ(timeouts, 1);
    EXPECT_FALSE(rig.manager.HasAnyDrop());
    ASSERT_TRUE(held.IsAlive());  // pooled, not destroyed
    EXPECT_FALSE(coin.GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(IsBlinking(coin));
}

TEST_F(ADropFixture, TheTuningSetsTheDefaultLifetimeAndPauseHoldsIt)
{
    rig.services.configManager.Configs().DROP_LIFETIME = 3.0f;
    Coin();
    // Five seconds at scale 0 use up nothing of the 3 s life, so 3.1 s more are needed to end it.
    rig.services.runtime.GetClock().SetTimeScale(0.0f);
    rig.RunSeconds(5.0);
    EXPECT_EQ(timeouts, 0);
    rig.services.runtime.GetClock().SetTimeScale(1.0f);
    rig.RunSeconds(3.1);
    EXPECT_EQ(timeouts, 1);
}

TEST_F(ADropFixture, ADropDestroyedByEarthCountsFromItsFirstLanding)
{
    // The charge cell: 4 s from its first touch of the ground, the last one blinking.
    rig.services.hub.Get<Signals::GenericDropRequestSignal>().Dispatch({0.0f, 6.0f, 0.0f}, DropTemplates::EnergyCellId);
    ADrop& cell = *rig.Drops().back();
    cell.SetVelocity({0.0f, 0.0f});
    EXPECT_FALSE(cell.HasLifetimeRoutine());
    int frames = 0;
    // The cap of 600 frames ends the loop even if the drop never starts its countdown; the
    // assertion after it then fails.
    while (!cell.HasLifetimeRoutine() && frames < 600)
    {
        rig.services.runtime.RunFrame();
        ++frames;
    }
    ASSERT_TRUE(cell.HasLifetimeRoutine());
    EXPECT_GT(frames, 30);  // it fell about a second first
    rig.RunSeconds(3.9);
    EXPECT_EQ(timeouts, 0);
    rig.RunSeconds(0.2);
    EXPECT_EQ(timeouts, 1);

    // One that lands too softly to bounce still times out.
    rig.services.hub.Get<Signals::GenericDropRequestSignal>().Dispatch({0.0f, 0.2f, 0.0f}, DropTemplates::EnergyCellId);
    ADrop& soft = *rig.Drops().back();
    soft.SetVelocity({0.0f, -0.2f});
    rig.services.runtime.RunFrame();
    EXPECT_TRUE(soft.IsBounceComplete());
    EXPECT_TRUE(soft.HasLifetimeRoutine());
    rig.RunSeconds(4.1);
    EXPECT_EQ(timeouts, 2);
}

TEST_F(ADropFixture, StarsAndCupsNeverTimeOut)
{
    rig.league.Enabled = true;
    rig.tournaments.Enabled = true;
    rig.tournaments.NeedStars = true;
    Levels::LevelModel& level = rig.StartLevel(1);
    level.TargetTotalBallSize = 1;
    // With the target and the blasted count both at 1, the one burst below leaves a cup and a
    // star.
    level.BlastedBallCount = 1;
    rig.Burst(Ball::BallType::Normal, 0);
    ASSERT_EQ(rig.DropsOf<CupDrop>().size(), 1u);
    ASSERT_EQ(rig.DropsOf<StarDrop>().size(), 1u);
    EXPECT_FALSE(rig.DropsOf<CupDrop>().front()->HasLifetimeRoutine());
    rig.RunSeconds(60.0);
    EXPECT_EQ(timeouts, 0);
    EXPECT_EQ(rig.DropsOf<CupDrop>().size(), 1u);
    EXPECT_EQ(rig.DropsOf<StarDrop>().size(), 1u);
}

TEST_F(ADropFixture, InitStartsEveryLifeAfreshAndThrowsTowardTheMiddle)
{
    CoinDrop& coin = Coin();
    rig.RunSeconds(8.5);
    ASSERT_TRUE(IsBlinking(coin));
    coin.IsPickedUp = true;
    coin.NeedMoveToCannon = true;
    // Placed before Init, because the throw is chosen from the side of the field the drop is on.
    coin.GetTransform().SetPosition({-3.0f, 2.0f, 0.0f});
    coin.Init(7, false);
    EXPECT_FALSE(IsBlinking(coin));
    EXPECT_FALSE(coin.IsPickedUp);
    EXPECT_FALSE(coin.NeedMoveToCannon);
    EXPECT_EQ(coin.GetValue(), 7);
    for (Platform::SpriteRenderer* renderer : coin.Renderers)
        EXPECT_FLOAT_EQ(renderer->GetColor().a, 1.0f);
    EXPECT_GE(coin.GetVelocity().x, 0.5f);  // from the left side, thrown right
    EXPECT_LE(coin.GetVelocity().x, 2.0f);
    EXPECT_GE(coin.GetVelocity().y, 0.5f);
    EXPECT_LE(coin.GetVelocity().y, 4.0f);
    // The old countdown had 1.5 s left and would fire in this span. The new one runs 10 s from
    // Init, so it ends between 9.5 and 10.1.
    rig.RunSeconds(9.5);
    EXPECT_EQ(timeouts, 0);  // the first life's countdown ended with it
    rig.RunSeconds(0.6);
    EXPECT_EQ(timeouts, 1);

    CoinDrop& right = Coin();  // appears at x = 0, which counts as the right half
    EXPECT_LE(right.GetVelocity().x, -0.5f);
    EXPECT_GE(right.GetVelocity().x, -2.0f);
}

}  // namespace
}  // namespace Game::Drops
