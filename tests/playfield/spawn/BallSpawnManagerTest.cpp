/*
 * Plays the ball spawner through whole levels in its rig: classic levels with a quota, preset
 * levels, boss levels, and the splits, bursts and state changes between them. Time is run in
 * frames and state changes go through the real state machine, while calls to the neighbouring
 * services are recorded as text in order. Balls are reached by their index in the spawner's list,
 * where new ones join at the end and a removal closes the gap, so the order of spawns and bursts
 * decides which ball an index means. The fixture switches chance power-up balls off; a test that
 * wants them lowers the minimum level again.
 */
#include "src/playfield/spawn/BallSpawnManager.h"

#include "tests/playfield/spawn/SpawnerRig.h"
#include "tests/support/AllocationCounter.h"

#include "src/core/config/ConfigManager.h"
#include "src/core/config/LevelGameCoreConfig.h"
#include "src/core/data/StatType.h"
#include "src/frameworks/signals/catalogue/BallSignals.h"
#include "src/frameworks/signals/catalogue/CameraSignals.h"
#include "src/frameworks/signals/catalogue/ThemeSignals.h"

#include "platform/core/Log.h"
#include "platform/core/WeakRef.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Game::Spawn
{
namespace
{
using Ball::ABallController;
using Ball::BallModel;
using Ball::BallState;
using Ball::BallType;
using GameStates::GameState;
using Platform::Vector2;
using Platform::Vector3;
using Testing::TestBallController;

constexpr float Force = 1.935f;  // the default initial ball force

struct BallSpawnManagerFixture : ::testing::Test
{
    Testing::SpawnerRig rig;
    // Refers into the rig, so it has to be declared after it: members are initialised in this
    // order.
    BallSpawnManager& spawner = *rig.spawner;
    // Only its address counts. Tests add their listeners under it, and the destructor removes them
    // all with one call.
    int owner = 0;

    BallSpawnManagerFixture()
    {
        // Power-up balls only where a test asks for them: their chance would draw from the shared source.
        rig.BallConfig().PowerUpMinLevelToSpawn = 1000;
    }
    ~BallSpawnManagerFixture() override { rig.services.hub.RemoveAllListeners(&owner); }

    std::size_t BallCount() const { return spawner.GetBalls().size(); }
    TestBallController& Ball(std::size_t index) const { return rig.BallAt(index); }
    // Returns the ball just made by taking the last entry of the list, which relies on the spawner
    // adding new balls at the end.
    TestBallController& Spawn(BallType type, std::int32_t level, std::int64_t value)
    {
        spawner.SpawnBallFromAnEdge(type, level, value, false);
        return Ball(BallCount() - 1);
    }
    void Split(ABallController& ball)
    {
        rig.services.hub.Get<Signals::SplitBallSignal>().Dispatch(ball.GetTransform().GetPosition(), &ball.Model());
    }
    /// The hit resolution's order for a ball that bursts: the split, then the removal.
    void BurstAndSplit(ABallController& ball)
    {
        // A level-0 ball is the smallest and has no halves. For the others the split must come
        // first, while the ball is still in play with its model and place intact; the burst hands
        // it back to its pool.
        if (ball.Model().Level > 0)
            Split(ball);
        rig.Burst(ball);
    }
    void ChangeState(GameState state) { rig.states.ChangeGameState(state); }
};

TEST_F(BallSpawnManagerFixture, TheFirstClassicBallIsLevelOneWorthTheLevelNumberAndSlidesInFromAWall)
{
    rig.Start();
    rig.Play(3);

    ASSERT_EQ(BallCount(), 1u);  // the classic routine checks at once
    TestBallController& ball = Ball(0);
    EXPECT_EQ(ball.Model().Level, 1);
    EXPECT_EQ(ball.Model().Value, 3);
    EXPECT_EQ(ball.Model().State, BallState::Appearing);
    EXPECT_TRUE(ball.Model().IsMovingOffScreen);
    EXPECT_EQ(rig.Model().SpawnedBallCount, 1);
    // A ball counts two to the power of its level in size units, so one level-1 ball makes 2.
    EXPECT_EQ(rig.Model().SpawnedTotalBallSize, 2);
    EXPECT_EQ(ball.GetSceneObject().GetParent()->GetName(), "BallRoot");

    const Vector3 start = ball.GetTransform().GetPosition();
    // The wall is not fixed, so the test reads the side from the start position and mirrors the
    // later expectations by it.
    const float side = start.x > 0.0f ? 1.0f : -1.0f;
    // The view is 9 units across, which puts the wall at 4.5, and a level-1 ball has a radius of
    // 0.75: it starts just out of sight at 5.25.
    EXPECT_FLOAT_EQ(std::fabs(start.x), 4.5f + 0.75f);  // just beyond the wall
    const Platform::Rect area = rig.camera.PlayAreaBounds();
    EXPECT_GE(start.y, area.YMin);
    EXPECT_LE(start.y, area.YMax);

    rig.RunSeconds(1.0);
    EXPECT_EQ(ball.Model().State, BallState::Appearing);
    rig.RunSeconds(1.3);  // 1.5 x 1.47 s in all
    EXPECT_EQ(ball.Model().State, BallState::Normal);
    EXPECT_FALSE(ball.Model().IsMovingOffScreen);
    // It stops touching the wall from inside, at 3.75. That is 1.5 units from the start, at 1.47 s
    // a unit about 2.2 s, so 1.0 s was too short and 2.3 s is enough.
    EXPECT_FLOAT_EQ(ball.GetTransform().GetPosition().x, side * (4.5f - 0.75f));
    EXPECT_FLOAT_EQ(ball.Velocity.x, -side * Force);  // into the field
    EXPECT_EQ(ball.Velocity.y, 0.0f);
    // Multiplying by the negated side makes the torque positive when it has the same sign as the
    // horizontal speed.
    EXPECT_GE(-side * ball.Torque, 25.0f);
    EXPECT_LE(-side * ball.Torque, 74.0f);
}

TEST_F(BallSpawnManagerFixture, EnteringBallsSlideAtHalfSpeedWhileAnotherBallBounces)
{
    rig.Start();
    TestBallController& bouncing = Spawn(BallType::Normal, 0, 5);
    // Set by hand, as this ball would still be sliding in itself. One ball in the normal state is
    // what halves the speed of those entering.
    bouncing.Model().State = BallState::Normal;
    TestBallController& entering = Spawn(BallType::Normal, 0, 5);
    const float startX = entering.GetTransform().GetPosition().x;

    rig.RunSeconds(1.47);  // a level-0 ball needs 1.47 s at full speed
    EXPECT_FLOAT_EQ(spawner.BallAppearingSpeed(), 0.5f);
    EXPECT_EQ(entering.Model().State, BallState::Appearing);
    EXPECT_NEAR(std::fabs(entering.GetTransform().GetPosition().x - startX), 0.5f, 0.02f);  // half of 1 unit
    // 2.97 s in all, just over the 2.94 s that one unit takes at half speed.
    rig.RunSeconds(1.5);
    EXPECT_EQ(entering.Model().State, BallState::Normal);
}

TEST_F(BallSpawnManagerFixture, TheLastBallOfTheQuotaShowsTheFinalBallAlerts)
{
    // Level 3 grows 2 a level from -4: a quota of 2, which the first ball (level 1) uses up.
    rig.services.remoteConfigs.LevelGameCoreConfig().StartNumberOfBalls = -4.0f;
    rig.Start();
    rig.Play(3);

    ASSERT_EQ(rig.Model().TargetTotalBallSize, 2);
    ASSERT_EQ(BallCount(), 1u);
    EXPECT_EQ(Ball(0).Model().Value, 3);  // the first ball keeps the level number, last or not
    // The recorded calls are compared as a list, so their order counts too: the vignette comes
    // before the alert.
    EXPECT_EQ(rig.neighbours.Calls, (std::vector<std::string>{"vignette", "alert FINAL_BALL 2"}));
}

struct StateCase
{
    const char* Name;
    GameState Next;
    bool KeepsBalls;
};

// All cases share one rig, so each must leave an empty field for the next, whose first check
// expects exactly one ball.
TEST_F(BallSpawnManagerFixture, LeavingPlayStopsTheRoutineAndOnlyTheMenuClearsTheField)
{
    const StateCase cases[] = {
        {"pause", GameState::Paused, true},
        {"second chance", GameState::SecondChance, true},
        {"game over", GameState::GameOver, true},
        {"menu", GameState::Waiting, false},
    };
    rig.Start();
    for (const StateCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        rig.Play(3);
        ASSERT_EQ(BallCount(), 1u);
        ASSERT_TRUE(spawner.IsSpawnRoutineRunning());
        ChangeState(c.Next);
        EXPECT_FALSE(spawner.IsSpawnRoutineRunning());
        EXPECT_EQ(BallCount(), c.KeepsBalls ? 1u : 0u);
        // Clears the field after the cases that kept their ball. In the menu case it is empty
        // already.
        ChangeState(GameState::Waiting);
        EXPECT_EQ(BallCount(), 0u);
    }
}

TEST_F(BallSpawnManagerFixture, ResumingRestartsTheClassicTimerWithAnImmediateCheck)
{
    // With both limits at 100 s the timer cannot fire here, so a second ball can only come from
    // the check made on resuming.
    rig.BallConfig().SpawnTimerMin = 100.0f;  // no timed check within the test
    rig.BallConfig().SpawnTimerMax = 100.0f;
    rig.Start();
    rig.Play(3);
    // Leaves room for more balls, so that the limit on visible balls does not hold back the one
    // expected on resuming.
    rig.Model().MaxVisibleBallCount = 8.0f;
    ASSERT_EQ(BallCount(), 1u);

    rig.RunSeconds(1.0);
    ChangeState(GameState::Paused);
    rig.RunSeconds(1.0);
    EXPECT_EQ(BallCount(), 1u);
    ChangeState(GameState::Playing);
    EXPECT_EQ(BallCount(), 2u);
    EXPECT_TRUE(spawner.IsSpawnRoutineRunning());
}

TEST_F(BallSpawnManagerFixture, PresetFlagsSurviveAResumeButNotANewAttempt)
{
    rig.Start();
    rig.Play(3);
    spawner.SetLastBalls();
    ChangeState(GameState::Paused);
    ChangeState(GameState::Playing);
    EXPECT_TRUE(spawner.IsLastBalls());
    // A second chance goes on with the same attempt, so the flag has to outlive it just as it
    // outlives a pause.
    ChangeState(GameState::SecondChance);
    ChangeState(GameState::Playing);
    EXPECT_TRUE(spawner.IsLastBalls());
    // Going through the menu ends the attempt. A flag kept beyond this point would make the next
    // attempt start as if its last balls were already out.
    ChangeState(GameState::Waiting);
    rig.Play(3);
    EXPECT_FALSE(spawner.IsLastBalls());
}

struct SplitCase
{
    const char* Name;
    std::int64_t OriginalValue;
    float SplitX;
    // Half the original value by whole-number division, but never less than 1: 7 gives 3, and 1
    // gives 1 instead of 0.
    std::int64_t HalfValue;
    bool LeftHalfTurns;   // the left half would start across the left wall
    bool RightHalfTurns;  // the right half would start across the right wall
};

TEST_F(BallSpawnManagerFixture, ASplitMakesTwoSmallerHalvesThrownApart)
{
    const SplitCase cases[] = {
        {"value 1 gives two of 1", 1, 0.0f, 1, false, false},
        {"value 7 gives two of 3", 7, 0.0f, 3, false, false},
        // Level-1 halves of radius 0.75 sit 0.375 either side: 4.2 + 0.375 + 0.75 > 4.5.
        {"at the right wall the right half turns back", 8, 4.2f, 4, false, true},
        {"at the left wall the left half turns back", 8, -4.2f, 4, true, false},
    };
    rig.Start();
    // Sets up the level's counters without entering play, so the spawn routine adds no balls of
    // its own to those counted below.
    rig.levels->InitNewLevel();
    std::vector<ABallController*> splitted;
    // The span only views the halves while the signal is being sent, so the listener copies the
    // pointers into a vector that outlasts the call.
    rig.services.hub.Get<Signals::BallSplittedSignal>().AddListener(
        &owner, [&splitted](std::span<ABallController* const> halves) { splitted.assign(halves.begin(), halves.end()); });
    for (const SplitCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // Empties the list so that the indices start over: the ball to split is 0 and its halves
        // are 1 and 2.
        spawner.ClearBalls();
        TestBallController& ball = Spawn(BallType::Normal, 2, c.OriginalValue);
        ball.Model().Value = 0;  // a burst keeps its original value
        // Moved while its slide-in has not finished. No frame runs before the split, so the tween
        // cannot shift it, and the split is then expected to have ended that tween.
        ball.GetTransform().SetPosition({c.SplitX, 5.0f, 0.0f});
        const std::int32_t spawnedCount = rig.Model().SpawnedBallCount;
        const std::int32_t spawnedSize = rig.Model().SpawnedTotalBallSize;

        Split(ball);

        // Three and not two, because only the split was signalled; the burst ball stays in the
        // list until it is removed.
        ASSERT_EQ(BallCount(), 3u);
        TestBallController& left = Ball(1);
        TestBallController& right = Ball(2);
        EXPECT_EQ(splitted, (std::vector<ABallController*>{&left, &right}));
        EXPECT_FALSE(rig.tweens.HasTweensOf(&ball.GetTransform()));  // the burst ball's slide-in is over
        for (TestBallController* half : {&left, &right})
        {
            EXPECT_EQ(half->Model().Level, 1);
            EXPECT_EQ(half->Model().Value, c.HalfValue);
            EXPECT_EQ(half->Model().OriginalValue, c.HalfValue);
            EXPECT_EQ(half->Model().State, BallState::Normal);
            EXPECT_EQ(half->Model().SpawnPosition, Vector2(half->GetTransform().GetPosition()));
            EXPECT_FLOAT_EQ(half->Velocity.y, 2.2f * Force);
            EXPECT_GE(std::fabs(half->Torque), 25.0f);
            EXPECT_LE(std::fabs(half->Torque), 74.0f);
        }
        EXPECT_FLOAT_EQ(left.GetTransform().GetPosition().x, c.SplitX - 0.375f);
        EXPECT_FLOAT_EQ(right.GetTransform().GetPosition().x, c.SplitX + 0.375f);
        // At -4.2 the left half would reach -4.2 - 0.375 - 0.75 = -5.325, past the wall at -4.5,
        // so it is thrown to the right instead and marked as moving in from outside.
        EXPECT_FLOAT_EQ(left.Velocity.x, c.LeftHalfTurns ? Force : -Force);
        EXPECT_EQ(left.Model().IsMovingOffScreen, c.LeftHalfTurns);
        EXPECT_FLOAT_EQ(right.Velocity.x, c.RightHalfTurns ? -Force : Force);
        EXPECT_EQ(right.Model().IsMovingOffScreen, c.RightHalfTurns);
        // A split conserves size units: the halves are not counted again.
        EXPECT_EQ(rig.Model().SpawnedBallCount, spawnedCount);
        EXPECT_EQ(rig.Model().SpawnedTotalBallSize, spawnedSize);
    }
}

TEST_F(BallSpawnManagerFixture, DestroyingReturnsTheBallToItsPoolCountsSmallestBallsAndSignals)
{
    rig.Start();
    rig.levels->InitNewLevel();
    std::vector<std::int64_t> destroyed;
    rig.services.hub.Get<Signals::BallDestroyedSignal>().AddListener(
        &owner, [&destroyed](Vector3, BallModel* model) { destroyed.push_back(model->OriginalValue); });
    TestBallController& big = Spawn(BallType::Normal, 1, 10);
    TestBallController& power = Spawn(BallType::PowerUp, 0, 11);
    TestBallController& small = Spawn(BallType::Normal, 0, 12);
    // Tells a ball that waits in its pool, alive but inactive, from one that was destroyed.
    const Platform::WeakRef<Platform::SceneObject> smallObject(&small.GetSceneObject());

    // Held by pointer and not by index, since the list gets shorter with each burst.
    for (TestBallController* ball : {&big, &power, &small})
        rig.Burst(*ball);

    EXPECT_EQ(destroyed, (std::vector<std::int64_t>{10, 11, 12}));
    EXPECT_EQ(BallCount(), 0u);
    EXPECT_EQ(rig.Model().BlastedBallCount, 1);  // the level-0 normal ball only
    ASSERT_TRUE(smallObject.IsAlive());
    EXPECT_FALSE(smallObject.Get()->IsActiveSelf());  // waiting in its pool

    Platform::LogCapture log;
    // The ball is already back in its pool. A second report must leave the count alone and only
    // log a warning, otherwise one ball could count twice towards the quota.
    rig.Burst(small);  // reported twice
    EXPECT_EQ(rig.Model().BlastedBallCount, 1);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "not in play"));
}

TEST_F(BallSpawnManagerFixture, NeverTwoPowerUpBallsAtOnce)
{
    rig.Start();
    rig.Play(4);
    // Keeps the routine from adding balls of its own. The count taken next includes the level's
    // first ball, so the power-up ball lands at that index.
    spawner.StopSpawning();
    const std::size_t before = BallCount();

    spawner.ForceSpawnPowerUpBall();
    spawner.ForceSpawnPowerUpBall();

    ASSERT_EQ(BallCount(), before + 1);
    TestBallController& power = Ball(before);
    EXPECT_EQ(power.Model().BallType, BallType::PowerUp);
    EXPECT_EQ(power.Model().Value, 9);  // 3 x (0 + 0 + 4 - 1)
    EXPECT_GE(power.Model().Level, 0);
    EXPECT_LE(power.Model().Level, 3);
    EXPECT_TRUE(spawner.IsPowerUpBallSpawned());
    EXPECT_EQ(rig.Model().SpawnedBallCount, 1);  // not part of the quota

    // Bursting the ball frees the single place, so the next forced spawn succeeds where the second
    // one above was ignored.
    rig.Burst(power);
    EXPECT_FALSE(spawner.IsPowerUpBallSpawned());
    spawner.ForceSpawnPowerUpBall();
    EXPECT_EQ(BallCount(), before + 1);
}

TEST_F(BallSpawnManagerFixture, PowerUpChanceDependsOnTheLevelTheAttemptsAndTheQuotaLeft)
{
    struct Case
    {
        const char* Name;
        std::int32_t Level;
        std::int32_t StartChance;
        std::int64_t Attempts;
        bool QuotaUsedUp;
        bool Expected;
    };
    // Each case comes down to no chance or a certain one, so no result hangs on the random draw.
    const Case cases[] = {
        {"a certain chance spawns one", 3, 100, 0, false, true},
        {"not up to the minimum level", 2, 100, 0, false, false},
        {"a zero chance never spawns", 3, 0, 0, false, false},
        {"failed attempts raise the chance to its cap", 3, 0, 100, false, true},
        {"not once the quota is used up", 3, 100, 0, true, false},
    };
    // Undoes the fixture's 1000. The level must be above this number: level 2 is refused and level
    // 3 is the first allowed.
    rig.BallConfig().PowerUpMinLevelToSpawn = 2;
    rig.BallConfig().PowerUpMinChance = 100;
    rig.Start();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        rig.BallConfig().PowerUpStartChance = c.StartChance;
        rig.services.stats.SetStat(Data::StatType::LevelAttempts, c.Attempts);
        rig.services.playerData.Get<Data::LevelData>().Level = c.Level;
        // Removes the power-up ball of an earlier case, which would otherwise block this one, as
        // only one may be in play.
        spawner.ClearBalls();
        rig.levels->InitNewLevel();
        // Has to follow the level's setup, which works out the target and starts the spawned size
        // afresh.
        if (c.QuotaUsedUp)
            rig.Model().SpawnedTotalBallSize = rig.Model().TargetTotalBallSize;

        spawner.TrySpawnPowerUpBall();

        EXPECT_EQ(spawner.IsPowerUpBallSpawned(), c.Expected);
        EXPECT_EQ(BallCount(), c.Expected ? 1u : 0u);
    }
}

struct BossCase
{
    std::int32_t Level;
    BallType Type;
    double HealthFactor;
};

TEST_F(BallSpawnManagerFixture, TheBossComesHalfASecondIntoItsLevelWithTheKindsHealth)
{
    // The three kinds take turns every five levels, so level 20 comes round to the kind of level
    // 5.
    const BossCase cases[] = {
        {5, BallType::BossEight, 1.0},
        {10, BallType::BossFloat, 0.7},
        {15, BallType::BossRoll, 0.6},
        {20, BallType::BossEight, 1.0},
    };
    rig.Start();
    for (const BossCase& c : cases)
    {
        SCOPED_TRACE("level " + std::to_string(c.Level));
        ChangeState(GameState::Waiting);
        rig.Play(c.Level);
        // Read before the boss enters, because its entry replaces this figure with the health
        // scaled for its kind. Reading it later would apply the factor twice.
        const std::int32_t fullHealth = rig.Model().InitialBossHealth;
        EXPECT_TRUE(spawner.IsBossSpawned());
        EXPECT_FALSE(spawner.IsSpawnRoutineRunning());  // a boss level releases no edge balls

        // 0.4 s and then 0.2 s more lie on either side of the half-second delay.
        rig.RunSeconds(0.4);
        EXPECT_EQ(BallCount(), 0u);
        EXPECT_FALSE(spawner.TrySkipLevel());  // nothing to skip before the boss is in
        rig.RunSeconds(0.2);

        ASSERT_EQ(BallCount(), 1u);
        const TestBallController& boss = Ball(0);
        // The cast drops the fraction: a full health of 25 at 0.7 would be 17.5 and gives 17.
        const std::int32_t health = static_cast<std::int32_t>(fullHealth * c.HealthFactor);
        EXPECT_EQ(boss.Model().BallType, c.Type);
        EXPECT_EQ(boss.Model().Value, health);
        EXPECT_EQ(boss.Model().Level, 0);
        EXPECT_EQ(boss.Model().State, BallState::Appearing);
        EXPECT_EQ(rig.Model().InitialBossHealth, health);
        EXPECT_EQ(rig.Model().CurrentBossHealth, health);
        EXPECT_EQ(boss.GetTransform().GetPosition(), (Vector3{0.0f, 7.0f, 0.0f}));
        EXPECT_EQ(boss.View->Order(), 12);
        EXPECT_EQ(spawner.BossBall(), &boss.GetSceneObject());
        EXPECT_EQ(spawner.GetVisibleTotalBallSize(), 1);

        // Pausing and resuming never brings a second boss.
        ChangeState(GameState::Paused);
        ChangeState(GameState::Playing);
        // Longer than the entry delay, so a second entry started by the resume would have shown up
        // by now.
        rig.RunSeconds(0.6);
        EXPECT_EQ(BallCount(), 1u);
    }
}

TEST_F(BallSpawnManagerFixture, SkippingABossLevelRewardsTheBossAndClearsTheField)
{
    rig.Start();
    rig.Play(5);
    rig.RunSeconds(0.6);
    // Read before the skip, which takes the boss off the field; the rewards must still be given
    // where it stood.
    const Vector3 bossAt = Ball(0).GetTransform().GetPosition();
    // Puts a second ball in play, so the empty field afterwards shows that more than the boss was
    // cleared.
    spawner.SpawnBallFromBoss({1.0f, 4.0f, 0.0f}, 0);

    EXPECT_TRUE(spawner.TrySkipLevel());

    EXPECT_EQ(rig.neighbours.Calls, (std::vector<std::string>{"coins x0.5", "fx", "chest after 2"}));
    EXPECT_EQ(rig.neighbours.LastPosition, bossAt);
    EXPECT_EQ(BallCount(), 0u);
    EXPECT_EQ(spawner.BossBall(), nullptr);
    EXPECT_FALSE(spawner.IsBossSpawned());
}

TEST_F(BallSpawnManagerFixture, ClearingTheFieldBeforeTheBossEntersKeepsItOut)
{
    rig.Start();
    rig.Play(5);
    // Leaves the level inside the half second before the boss enters. The wait that follows runs
    // past that moment, so an entry still pending would put a boss on the menu's field.
    ChangeState(GameState::GameOver);
    ChangeState(GameState::Waiting);
    rig.RunSeconds(1.0);
    EXPECT_EQ(BallCount(), 0u);
}

TEST_F(BallSpawnManagerFixture, ABossReleasesNormalBallsOutsideTheQuota)
{
    rig.Start();
    rig.Play(5);
    rig.RunSeconds(0.6);

    spawner.SpawnBallFromBoss({1.0f, 4.0f, 0.0f}, 1);

    ASSERT_EQ(BallCount(), 2u);
    const TestBallController& released = Ball(1);
    EXPECT_EQ(released.Model().BallType, BallType::Normal);
    EXPECT_EQ(released.Model().State, BallState::Normal);
    EXPECT_EQ(released.Model().Level, 1);
    EXPECT_GE(released.Model().Value, 5);
    EXPECT_EQ(released.GetTransform().GetPosition(), (Vector3{1.0f, 4.0f, 0.0f}));
    EXPECT_FLOAT_EQ(std::fabs(released.Velocity.x), Force);
    EXPECT_FLOAT_EQ(released.Velocity.y, Force);
    // A positive product means both have the same sign, whichever way the ball was thrown.
    EXPECT_GT(released.Torque * released.Velocity.x, 0.0f);  // spun the way it is thrown
    // Neither the boss nor the balls it lets out are counted as spawned, so the figure stays at
    // zero while they do count as visible: 2 units for the level-1 ball and 1 for the boss.
    EXPECT_EQ(rig.Model().SpawnedBallCount, 0);
    EXPECT_EQ(spawner.GetVisibleTotalBallSize(), 3);  // the boss counts 1
}

TEST_F(BallSpawnManagerFixture, AClassicLevelIsWonWhenItsSmallestBallsReachTheQuota)
{
    rig.services.remoteConfigs.LevelGameCoreConfig().StartNumberOfBalls = -4.0f;  // quota 2 at level 3
    rig.Start();
    rig.Play(3);
    std::vector<GameState> changes;
    // Added after Play(), so the changes that lead into the level are not recorded and the list
    // starts empty.
    rig.services.hub.Get<Signals::GameStateChangedSignal>().AddListener(
        &owner, [&changes](GameState, GameState next) { changes.push_back(next); });

    // The level-1 ball gives two level-0 halves, and the quota of 2 counts blasted level-0 balls.
    // Bursting one half leaves the level open and the other wins it.
    BurstAndSplit(Ball(0));
    ASSERT_EQ(BallCount(), 2u);
    rig.Burst(Ball(0));
    EXPECT_EQ(rig.CurrentLevel(), 3);
    EXPECT_TRUE(changes.empty());

    // Index 0 again: the first half has left the list and the second has moved up.
    rig.Burst(Ball(0));

    EXPECT_EQ(rig.CurrentLevel(), 4);
    EXPECT_EQ(changes, (std::vector<GameState>{GameState::LevelComplete}));
    EXPECT_EQ(BallCount(), 0u);
    EXPECT_FALSE(spawner.IsSpawnRoutineRunning());
}

TEST_F(BallSpawnManagerFixture, AClassicFieldBelowItsLowerLimitIsRefilledAtOnce)
{
    rig.BallConfig().SpawnTimerMin = 100.0f;
    rig.BallConfig().SpawnTimerMax = 100.0f;
    rig.Start();
    rig.Play(3);
    rig.Model().MaxVisibleBallCount = 8.0f;
    ASSERT_EQ(BallCount(), 1u);
    TestBallController& first = Ball(0);
    rig.RunSeconds(2.5);  // the first ball is in, and the lower limit has grown past 1

    BurstAndSplit(first);  // two halves: no refill yet
    EXPECT_EQ(BallCount(), 2u);
    // Leaves a single half, which is below the lower limit. With the timer at 100 s, the new ball
    // can only come from the routine being restarted at once.
    rig.Burst(Ball(0));

    EXPECT_EQ(BallCount(), 2u);  // one half and a new ball from the restarted routine
    // The level's first ball and the refill. The two halves are not counted as spawned.
    EXPECT_EQ(rig.Model().SpawnedBallCount, 2);
}

// Switches the spawner to preset levels, where balls come in the configured groups instead of one
// by one from the classic timer.
struct PresetFixture : BallSpawnManagerFixture
{
    // Builds a group of level-0 balls released 0.1 s apart from the right wall only. The minimum
    // of zero balls on screen makes the group wait until the field is empty.
    static Config::LevelPreset Preset(std::string id, std::int32_t balls, std::string alert = "")
    {
        Config::LevelPreset preset;
        preset.PresetID = std::move(id);
        preset.Capacity = 1.0f;
        preset.SpawnDelay = 0.1f;
        preset.MaxBallInScreen = 10.0f;
        preset.MinBallInScreenToStartSpawn = 0.0f;
        preset.RightSpawn = true;
        preset.BallTypes = {Config::BallTypes{.BallSize = 0, .BallCount = balls}};
        preset.AlertWord = std::move(alert);
        return preset;
    }

    // To be called before rig.Start(). It gives levels 1 to 100 the same two groups, two balls and
    // then one.
    void SetUpPresets()
    {
        Config::LevelParams params;
        params.MinLevel = 1;
        params.MaxLevel = 100;
        // Each group has a capacity of 1, so two of them fill the level, and the zero increment
        // keeps that the same at every level number.
        params.LevelPresetCapacity = 2.0f;
        params.LevelPresetCapacityIncrement = 0.0f;
        params.LevelPresetsIDs = {"First", "Second"};
        rig.Presets().IsFeatureEnabled = true;
        rig.Presets().LevelParams = {params};
        rig.Presets().LevelsPresets = {Preset("First", 2), Preset("Second", 1, "WAVE")};
    }
};

TEST_F(PresetFixture, PresetsReleaseTheirBallsWaitForAnEmptyFieldAndEndTheLevelWhenAllAreGone)
{
    SetUpPresets();
    rig.Start();
    rig.Play(3);
    EXPECT_EQ(BallCount(), 0u);  // the preset routine's first check is a frame later

    rig.RunSeconds(0.2);
    ASSERT_EQ(BallCount(), 2u);
    EXPECT_EQ(Ball(0).Model().Value, 3);  // the level's first ball
    EXPECT_GT(Ball(0).GetTransform().GetPosition().x, 4.5f);  // the preset spawns on the right only
    // The first group has released everything, so the level already points at the second while the
    // first one's balls are still in play.
    EXPECT_TRUE(spawner.IsCurrentPresetEnd());
    EXPECT_EQ(rig.levels->CurrentLevelPreset()->PresetID, "Second");

    rig.RunSeconds(0.5);
    EXPECT_EQ(BallCount(), 2u);  // the next preset waits for an empty field
    rig.Burst(Ball(0));
    rig.Burst(Ball(0));
    // The field is empty but a group is still to come, so the level must not end here.
    EXPECT_EQ(rig.CurrentLevel(), 3);
    rig.RunSeconds(0.3);  // the next check finds the field empty, the one after releases the ball

    EXPECT_EQ(rig.neighbours.Calls, (std::vector<std::string>{"alert WAVE 2", "vignette", "alert FINAL_BALL 2"}));
    ASSERT_EQ(BallCount(), 1u);
    EXPECT_TRUE(spawner.IsLastBalls());
    // Time for several more releases 0.1 s apart, none of which may happen after the last ball.
    rig.RunSeconds(0.5);
    EXPECT_EQ(BallCount(), 1u);

    rig.Burst(Ball(0));
    EXPECT_EQ(rig.CurrentLevel(), 4);
    EXPECT_EQ(rig.states.GetActiveState(), GameState::LevelComplete);
}

TEST_F(PresetFixture, APresetModeLevelWithoutPresetsReleasesNothing)
{
    SetUpPresets();
    // The level still names its two groups, but neither can be found. It must then stay empty and
    // not fall back on the classic routine.
    rig.Presets().LevelsPresets.clear();
    rig.Start();
    Platform::LogCapture log;
    rig.Play(3);
    rig.RunSeconds(1.0);
    EXPECT_EQ(BallCount(), 0u);
    EXPECT_FALSE(spawner.IsSpawnRoutineRunning());
}

// Starts from a boss level with one released ball beside the boss, and records destroyed balls and
// camera shakes from then on.
struct BossEndFixture : BallSpawnManagerFixture
{
    // Holds the type of each destroyed ball as a number, in the order the signals came.
    std::vector<std::int64_t> destroyed;
    std::vector<float> shakes;

    // The listeners come last, after the boss is in and the ball released, so the lists hold only
    // what the test itself sets off. Afterwards the boss is ball 0 and the released ball is ball
    // 1.
    void StartBossLevel()
    {
        rig.Start();
        rig.Play(5);
        rig.RunSeconds(0.6);
        spawner.SpawnBallFromBoss({1.0f, 4.0f, 0.0f}, 0);
        rig.services.hub.Get<Signals::BallDestroyedSignal>().AddListener(
            &owner, [this](Vector3, BallModel* model) { destroyed.push_back(static_cast<std::int64_t>(model->BallType)); });
        // Each shake overwrites the one before, so the list holds the duration and power of the
        // latest.
        rig.services.hub.Get<Signals::ShakeCameraSignal>().AddListener(
            &owner, [this](float duration, float power) { shakes = {duration, power}; });
    }
    // Valid only while the boss is in play: once it is gone, index 0 means the next ball in the
    // list.
    TestBallController& Boss() { return Ball(0); }
};

TEST_F(BossEndFixture, TheBossBurstingWithItsHealthGoneWinsTheLevelWithCoinsEffectAndChest)
{
    StartBossLevel();
    const Vector3 bossAt = Boss().GetTransform().GetPosition();
    // Emptied by hand, because the test bursts the boss directly without the hits that would lower
    // this counter.
    rig.Model().CurrentBossHealth = 0;

    rig.Burst(Boss());

    // The boss itself, then every ball still in play.
    EXPECT_EQ(destroyed, (std::vector<std::int64_t>{static_cast<std::int64_t>(BallType::BossEight), 0}));
    EXPECT_EQ(shakes, (std::vector<float>{0.35f, 4.0f}));
    EXPECT_EQ(rig.neighbours.Calls, (std::vector<std::string>{"coins x0.5", "fx", "chest after 2"}));
    EXPECT_EQ(rig.neighbours.LastPosition, bossAt);
    EXPECT_EQ(rig.CurrentLevel(), 6);
    EXPECT_EQ(BallCount(), 0u);
    // The released ball is level 0 as well and is signalled as destroyed, yet adds nothing here:
    // it goes with the clearing of the field and not by a burst.
    EXPECT_EQ(rig.Model().BlastedBallCount, 1);  // the boss is a level-0 ball
}

TEST_F(BossEndFixture, OnABossLevelOnlyTheBeatenBossEndsTheLevel)
{
    StartBossLevel();
    // A blasted level-0 ball counts towards the win on a classic level. On a boss level it must
    // not, and neither may the empty field left after both bursts.
    rig.Burst(Ball(1));  // a released ball
    rig.Model().CurrentBossHealth = 1;
    rig.Burst(Boss());   // health left: no win (the value and the counter disagree only by tuning)
    EXPECT_EQ(rig.CurrentLevel(), 5);
    EXPECT_TRUE(rig.neighbours.Calls.empty());
}

TEST_F(BossEndFixture, UnderTheOneHitSwitchTheBossBurstEndsTheLevelWhateverItsCounter)
{
    StartBossLevel();
    // The health counter is left as the entry set it, so only this switch can turn the burst into
    // a win.
    rig.services.configManager.Configs().ONE_KILL = true;
    rig.Burst(Boss());
    EXPECT_EQ(rig.CurrentLevel(), 6);
}

TEST_F(BallSpawnManagerFixture, SortingOffsetsPutBiggerBallsUnderAndLaterBallsOver)
{
    rig.Start();
    // The offset is 4000 less 1000 for each level, plus 12 for each earlier call of that size.
    // Level 3 gives 1000 and then 1012; level 7 gives 4000 - 7000 + 2 x 12 = -2976.
    const std::int32_t calls[][2] = {
        {0, 4000}, {0, 4012}, {3, 1000}, {0, 4024}, {3, 1012}, {1, 3000}, {2, 2000},
        {7, -2976},  // beyond the four sizes: the largest size's counter, which stood at 2
    };
    for (const auto& c : calls)
        EXPECT_EQ(spawner.GetBallLevelSortingOffset(c[0]), c[1]) << "level " << c[0];
    // Clearing the field starts the counters over: without it, the next level-0 ball would get
    // 4036.
    spawner.ClearBalls();
    EXPECT_EQ(spawner.GetBallLevelSortingOffset(0), 4000);
}

TEST_F(BallSpawnManagerFixture, ACountOfSizeUnitsByTheTableAndByPowersOfTwo)
{
    rig.Start();
    Spawn(BallType::Normal, 0, 5);
    Spawn(BallType::Normal, 3, 5);
    Spawn(BallType::PowerUp, 2, 5);
    // One count looks the sizes up in a table and the other raises two to the level. They agree
    // for levels 0 to 3 and part beyond that.
    EXPECT_EQ(spawner.CountSizeOfBalls(), 1 + 8 + 4);
    EXPECT_EQ(spawner.GetVisibleTotalBallSize(), 1 + 8 + 4);
    Ball(1).Model().Level = 5;  // no ball of the game has this size: the table counts it as nothing
    EXPECT_EQ(spawner.CountSizeOfBalls(), 1 + 4);
    EXPECT_EQ(spawner.GetVisibleTotalBallSize(), 1 + 32 + 4);
}

TEST_F(BallSpawnManagerFixture, AThemeChangeRebuildsThePoolsFromTheNewTemplates)
{
    rig.Start();
    // In play during the theme change, so it belongs to a pool that is gone by the time it is
    // returned.
    TestBallController& old = Spawn(BallType::Normal, 0, 5);
    const Platform::WeakRef<Platform::SceneObject> oldObject(&old.GetSceneObject());
    rig.runtime().GetResources().RegisterTemplate("Test/OtherBall", Testing::BuildTestBall);
    rig.theme.Info.BallTemplate = "Test/OtherBall";

    rig.services.hub.Get<Signals::ThemeChangedSignal>().Dispatch(nullptr, nullptr);
    spawner.ClearBalls();
    // Lets the destruction asked for by the clearing take effect before the weak reference is
    // read.
    rig.runtime().RunFrame();
    EXPECT_FALSE(oldObject.IsAlive());  // its pool was disposed: it is destroyed, not kept

    TestBallController& fresh = Spawn(BallType::Normal, 0, 5);
    EXPECT_EQ(fresh.GetSceneObject().GetName(), "OtherBall");
}

TEST_F(BallSpawnManagerFixture, SpawningSplittingAndBurstingAllocateNothingOnceWarm)
{
    rig.Start();
    rig.levels->InitNewLevel();
    // Leaves the field as it found it: the split adds two halves behind the ball, bursting the
    // ball moves them up to 0 and 1, and two bursts at index 0 remove both. Each round therefore
    // needs the same number of pooled balls.
    auto cycle = [this] {
        TestBallController& ball = Spawn(BallType::Normal, 1, 9);
        Split(ball);
        rig.Burst(ball);
        rig.Burst(Ball(0));
        rig.Burst(Ball(0));
    };
    // The first rounds may still allocate while pools and lists grow to the size a cycle needs;
    // only the round after them is counted.
    for (int warm = 0; warm < 3; ++warm)
        cycle();
    EXPECT_EQ(OrbBurst::Testing::AllocationCounter::Count(cycle), 0u);
}

}  // namespace
}  // namespace Game::Spawn
