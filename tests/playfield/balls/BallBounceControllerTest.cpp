/*
 * Checks how a ball moves frame by frame: gravity, floor and wall bounces, the freeze, launch
 * speeds and what Init resets on a reused ball. A test builds a BallRig, makes a ball, gives it
 * speed through Bounce or Controller, runs frames of 1/60 s and compares position, velocity,
 * signals and sounds with numbers worked out from Step. The ball's step changes the velocity
 * before the position, and the expected values depend on that order.
 */
#include "src/playfield/balls/BallBounceController.h"

#include "tests/playfield/balls/BallRig.h"
#include "tests/playfield/balls/SignalTrace.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace Game::Ball
{
namespace
{
using GameStates::GameState;
using Platform::Vector2;
using Platform::Vector3;
using Testing::BallRig;
using Testing::SignalTrace;
using Testing::TestBall;

constexpr float Frame = 1.0f / 60.0f;
constexpr float SpeedMultiplier = 1.1225f;  // BallSpeedMultiplier's default
constexpr float Gravity = -9.81f;           // the project's layer table
constexpr float R = BallRig::BallRadius;
// The ball's own step of one 1/60 s frame at time scale 1.
constexpr float Step = Frame * SpeedMultiplier;

void RunFrames(BallRig& rig, int count)
{
    for (int i = 0; i < count; ++i)
        rig.rig.runtime.RunFrame(Frame);
}

TEST(BallBounceController, FloorBounceSpeedShakeAndSoundFollowTheBallsSize)
{
    // The speeds come from a bounce speed of 18 that grows by 2.3 a level, times 0.59: level 0
    // gives 18 x 0.59 = 10.62 and level 2 gives 22.6 x 0.59 = 13.334. The power-up row has level 3
    // yet expects the level 0 numbers, so the type outranks the level.
    const struct
    {
        const char* Name;
        BallType Type;
        std::int32_t Level;
        float Speed;  // with the default tuning: bounce speed x 0.59
        const char* Shake;
        const char* Sound;
    } cases[] = {
        {"a power-up ball of any level bounces like a smallest ball", BallType::PowerUp, 3, 10.62f, "Shake(0.25,1)", "Bounce1"},
        {"smallest", BallType::Normal, 0, 10.62f, "Shake(0.25,1)", "Bounce1"},
        {"level 1", BallType::Normal, 1, 11.977f, "Shake(0.25,2)", "Bounce2"},
        {"level 2", BallType::Normal, 2, 13.334f, "Shake(0.25,3)", "Bounce3"},
        {"level 3", BallType::Normal, 3, 14.691f, "Shake(0.25,4)", "Bounce4"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        BallRig rig;
        // The ball starts 0.01 above its resting height. At a speed of -3 one step covers about
        // 0.056, so the first frame is sure to reach the floor.
        TestBall ball = rig.MakeBall(c.Type, BallState::Normal, c.Level, 10, {1.0f, R + 0.01f, 0.0f});
        ball.Bounce->AddForce({0.0f, -3.0f});
        SignalTrace trace(rig.rig.hub);

        RunFrames(rig, 1);

        EXPECT_NEAR(ball.Bounce->GetVelocity().y, c.Speed, 1e-4f);
        // Set on the floor, so the next frame does not bounce again.
        EXPECT_FLOAT_EQ(ball.Position().y, R);
        EXPECT_EQ(trace.Lines, (std::vector<std::string>{c.Shake, "Ground(1,0.5)"}));
        EXPECT_EQ(rig.Sounds(), std::vector<std::string>{c.Sound});

        RunFrames(rig, 1);
        EXPECT_EQ(trace.Lines.size(), 2u);
        EXPECT_GT(ball.Position().y, R);
    }
}

TEST(BallBounceController, StoppedTimeMovesNothingAndNeverReplaysTheBounce)
{
    // Time can stop through the clock's scale or through a frame of length 0, and both must leave
    // the ball alone. It has just landed and stands exactly at floor height, where a step of no
    // time could otherwise count as a second landing with its shake and sound.
    for (const bool isTimeScaleZero : {true, false})
    {
        SCOPED_TRACE(isTimeScaleZero ? "time scale 0" : "a frame of no time");
        BallRig rig;
        TestBall ball = rig.MakeBall(BallType::Normal, BallState::Normal, 0, 10, {1.0f, R + 0.01f, 0.0f});
        ball.Bounce->AddForce({2.0f, -3.0f});
        SignalTrace trace(rig.rig.hub);
        RunFrames(rig, 1);
        const Vector3 landed = ball.Position();
        const Vector2 velocity = ball.Bounce->GetVelocity();
        if (isTimeScaleZero)
            rig.rig.runtime.GetClock().SetTimeScale(0.0f);

        for (int i = 0; i < 5; ++i)
            rig.rig.runtime.RunFrame(isTimeScaleZero ? Frame : 0.0);

        EXPECT_EQ(ball.Position(), landed);
        EXPECT_EQ(ball.Bounce->GetVelocity(), velocity);
        EXPECT_EQ(trace.Lines.size(), 2u);
        EXPECT_EQ(rig.Sounds().size(), 1u);
    }
}

TEST(BallBounceController, MovesOnlyInPlayAndAfterTheGameAndNeverWhileEntering)
{
    // Paused stands among the moving states, so the game state alone does not hold a ball still
    // there. An Appearing ball stays put even while the game is Playing.
    const struct
    {
        GameState State;
        BallState Ball;
        bool IsMoving;
    } cases[] = {
        {GameState::Waiting, BallState::Normal, false},      {GameState::StartPlay, BallState::Normal, false},
        {GameState::SecondChance, BallState::Normal, false}, {GameState::Playing, BallState::Normal, true},
        {GameState::Paused, BallState::Normal, true},        {GameState::GameOver, BallState::Normal, true},
        {GameState::LevelComplete, BallState::Normal, true}, {GameState::Playing, BallState::Appearing, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.State) * 10 + static_cast<int>(c.Ball));
        BallRig rig;
        rig.states.ChangeGameState(c.State);
        TestBall ball = rig.MakeBall(BallType::Normal, c.Ball, 0, 10, {0.0f, 5.0f, 0.0f});
        ball.Bounce->AddForce({1.0f, 0.0f});

        RunFrames(rig, 1);

        if (c.IsMoving)
        {
            EXPECT_FLOAT_EQ(ball.Position().x, 1.0f * Step);
            EXPECT_FLOAT_EQ(ball.Bounce->GetVelocity().y, Gravity * Step);
        }
        else
        {
            EXPECT_EQ(ball.Position(), (Vector3{0.0f, 5.0f, 0.0f}));
            EXPECT_EQ(ball.Bounce->GetVelocity(), (Vector2{1.0f, 0.0f}));
        }
    }
}

TEST(BallBounceController, SlowMotionSlowsBallsTwice)
{
    BallRig rig;
    TestBall ball = rig.MakeBall(BallType::Normal, BallState::Normal, 0, 10, {0.0f, 5.0f, 0.0f});
    ball.Bounce->AddTorque(90.0f);
    rig.rig.runtime.GetClock().SetTimeScale(0.65f);

    RunFrames(rig, 1);

    // The smoothed frame time is already scaled, and the step scales it again.
    const float dt = Frame * 0.65f * 0.65f * SpeedMultiplier;
    EXPECT_FLOAT_EQ(ball.Bounce->GetVelocity().y, Gravity * dt);
    // Gravity is added to the speed before the ball moves, so the first frame already drops it by
    // gravity x dt x dt; moving first would leave it at 5.
    EXPECT_FLOAT_EQ(ball.Position().y, 5.0f + Gravity * dt * dt);
    const float turned = ball.Object->GetTransform().GetLocalEulerAngles().z;
    // Taking off the frame's turn of about 0.71 degrees should leave a whole number of degrees.
    // Adding 360 keeps the value positive for fmod. The check below takes the nearer side, because
    // 12 may read as 11.9999, whose fraction is close to 1.
    const float tilt = std::fmod(turned - 90.0f * dt + 360.0f, 1.0f);
    // Init tilted the ball by whole degrees; the frame turned it by 90 degrees per second of the step.
    EXPECT_NEAR(std::min(tilt, 1.0f - tilt), 0.0f, 1e-3f);
}

TEST(BallBounceController, WallsTurnBallsBackUnlessTheyAreStillFlyingIn)
{
    // A ball at 4.2 moving at 3 is set to 4 and sent off at -3; with a pending speed of 2 it
    // leaves at -2 instead. A ball entering from 5.5 at -3 is at 5.44 after one frame and keeps
    // its flag; after 30 frames it has moved 30 x 3 x 0.0187, about 1.68, to 3.82, and the flag is
    // gone.
    const struct
    {
        const char* Name;
        float X;
        float VelocityX;
        float PendingX;
        bool IsMovingOffScreen;
        float SpawnX;
        int Frames;
        float ExpectedX;
        float ExpectedVelocityX;
        bool ExpectedMovingOffScreen;
    } cases[] = {
        {"the right wall puts the ball back inside and reverses it", 4.2f, 3.0f, 0.0f, false, 0.0f, 1, 4.0f, -3.0f, false},
        {"the left wall, mirrored", -4.2f, -3.0f, 0.0f, false, 0.0f, 1, -4.0f, 3.0f, false},
        {"a pending speed is taken at the wall, then reversed", 4.2f, 3.0f, 2.0f, false, 0.0f, 1, 4.0f, -2.0f, false},
        {"a ball entering beyond the right wall is not snapped back", 5.5f, -3.0f, 0.0f, true, 5.5f, 1,
         5.5f - 3.0f * Step, -3.0f, true},
        {"its flag clears once its right edge is inside", 5.5f, -3.0f, 0.0f, true, 5.5f, 30, 5.5f - 90.0f * Step, -3.0f, false},
        {"the same from the left", -5.5f, 3.0f, 0.0f, true, -5.5f, 30, -5.5f + 90.0f * Step, 3.0f, false},
        {"a ball from the right that is already inside clears its flag", 0.0f, 1.0f, 0.0f, true, 5.5f, 1, Step, 1.0f, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        BallRig rig;
        // From a height of 8 the ball falls about 1.6 in the longest run of 30 frames, so no floor
        // bounce mixes in.
        TestBall ball = rig.MakeBall(BallType::Normal, BallState::Normal, 0, 10, {c.X, 8.0f, 0.0f});
        ball.Model().IsMovingOffScreen = c.IsMovingOffScreen;
        ball.Model().SpawnPosition = {c.SpawnX, 8.0f};
        ball.Bounce->AddForce({c.VelocityX, 0.0f});
        if (c.PendingX != 0.0f)
            ball.Controller->SetFixedVelocityX(c.PendingX);

        RunFrames(rig, c.Frames);

        EXPECT_NEAR(ball.Position().x, c.ExpectedX, 1e-4f);
        EXPECT_FLOAT_EQ(ball.Bounce->GetVelocity().x, c.ExpectedVelocityX);
        EXPECT_EQ(ball.Bounce->FixedVelocityX(), 0.0f);
        EXPECT_EQ(ball.Model().IsMovingOffScreen, c.ExpectedMovingOffScreen);
    }
}

TEST(BallBounceController, FreezeHangsHighBallsAndFallingMiddleBallsThenHighOnesRecoverGradually)
{
    enum class During
    {
        Hangs,  // stands (after at most one creeping frame)
        RisesThenHangs,
        Bounces,
    };
    enum class After
    {
        Gradually,  // over about a second of game time
        AtOnce,
    };
    // The rows show the bands: above 3 a ball hangs, at 2 it hangs if it is falling, and at 1 it
    // goes on to the floor. The balls held above 3 are the ones that recover gradually.
    const struct
    {
        const char* Name;
        float Bottom;  // the ball's lowest point when the freeze begins
        float VelocityY;
        During Expected;
        After Recovery;
    } cases[] = {
        {"lowest point at 4 stops in the air", 4.0f, 0.0f, During::Hangs, After::Gradually},
        {"at 2 and falling it stops", 2.0f, -1.0f, During::Hangs, After::AtOnce},
        {"at 2 and rising it keeps rising, then stops above 3", 2.0f, 6.0f, During::RisesThenHangs, After::Gradually},
        {"at 1 it keeps falling and bounces", 1.0f, -2.0f, During::Bounces, After::AtOnce},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        BallRig rig;
        Testing::FakeFreeze freeze;
        rig.Register(freeze);
        TestBall ball = rig.MakeBall(BallType::Normal, BallState::Normal, 0, 10, {0.0f, c.Bottom + R, 0.0f});
        ball.Bounce->AddForce({0.0f, c.VelocityY});
        freeze.IsActive = true;

        RunFrames(rig, 1);
        const Vector3 afterFirst = ball.Position();
        if (c.Expected == During::Bounces)
        {
            EXPECT_FLOAT_EQ(ball.Bounce->GetVelocity().y, c.VelocityY + Gravity * Step);
            RunFrames(rig, 20);
            // From 1 at a speed of -2 the floor is 16 frames away, so after 21 frames the ball has
            // bounced and is still on its way up.
            EXPECT_GT(ball.Bounce->GetVelocity().y, 0.0f);
            EXPECT_LT(ball.Position().y - R, 3.0f);
        }
        else
        {
            // Sixty frames give the rising ball time to pass 3 and stop; from 2 at a speed of 6
            // gravity alone would let it peak near 3.8.
            RunFrames(rig, 60);
            const Vector3 held = ball.Position();
            RunFrames(rig, 1);
            // A ball that hangs at once must still be where the first frame left it; the rising
            // one is compared with its place after the 60 frames.
            EXPECT_EQ(ball.Position(), c.Expected == During::Hangs ? afterFirst : held);
            if (c.Expected == During::RisesThenHangs)
            {
                EXPECT_GT(held.y - R, 3.0f);
            }
        }
        EXPECT_TRUE(ball.Bounce->HasFreeze());

        freeze.IsActive = false;
        RunFrames(rig, 30);
        // After 30 frames a gradual recovery is half way, at 30 / 60 = 0.5, counted in clock time
        // without the ball's speed multiplier. The next 31 frames carry it past one second, where
        // the ratio stops at 1. Balls that recover at once must read 1 already.
        if (c.Recovery == After::Gradually)
        {
            EXPECT_NEAR(ball.Bounce->FreezeRatio(), 30.0f * Frame, 1e-4f);
            EXPECT_TRUE(ball.Bounce->HasFreeze());
            RunFrames(rig, 31);
        }
        EXPECT_EQ(ball.Bounce->FreezeRatio(), 1.0f);
        EXPECT_FALSE(ball.Bounce->HasFreeze());
    }
}

TEST(BallBounceController, HighBallCreepsOneFrameAtTheFreezeSpeed)
{
    BallRig rig;
    Testing::FakeFreeze freeze;
    freeze.IsActive = true;
    rig.Register(freeze);
    TestBall ball = rig.MakeBall(BallType::Normal, BallState::Normal, 0, 10, {0.0f, 4.0f + R, 0.0f});
    ball.Bounce->AddForce({2.0f, 0.0f});

    RunFrames(rig, 1);

    // The first frozen frame still moves the ball, at 0.025 of a normal step: 2 x 0.0187 x 0.025,
    // or about 0.0009. After it the ratio is 0.
    EXPECT_FLOAT_EQ(ball.Position().x, 2.0f * Step * 0.025f);
    EXPECT_EQ(ball.Bounce->FreezeRatio(), 0.0f);
}

TEST(BallController, LaunchesOnlyBallsInPlayAndRemembersTheWallSpeedOnce)
{
    BallRig rig;
    TestBall entering = rig.MakeBall(BallType::Normal, BallState::Appearing, 0, 10);
    entering.Controller->SetInitialVelocity({3.0f, 4.0f});
    entering.Controller->SetInitialTorque(30.0f);
    // A launch speed given to an entering ball is dropped, yet its spin is taken.
    EXPECT_EQ(entering.Controller->GetVelocity(), Vector2{});
    EXPECT_EQ(entering.Bounce->AngularVelocity(), 30.0f);

    // The pending speed takes its size from the given value and its sign from the current
    // direction: -2 given to a ball moving at 3 is stored as 2. Once one is pending, later calls
    // change nothing, so 1.5 survives a call with -4.
    const struct
    {
        const char* Name;
        float CurrentX;
        float PendingBefore;
        float Given;
        float Expected;
    } cases[] = {
        {"turned to the current direction", 3.0f, 0.0f, -2.0f, 2.0f},
        {"kept when already along it", 3.0f, 0.0f, 2.0f, 2.0f},
        {"turned leftward", -3.0f, 0.0f, 2.0f, -2.0f},
        {"a standing ball keeps the given sign", 0.0f, 0.0f, -2.0f, -2.0f},
        {"a pending speed is never replaced", 3.0f, 1.5f, -4.0f, 1.5f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        TestBall ball = rig.MakeBall(BallType::Normal, BallState::Normal, 0, 10);
        ball.Controller->SetInitialVelocity({c.CurrentX, 1.0f});
        if (c.PendingBefore != 0.0f)
            ball.Controller->SetFixedVelocityX(c.PendingBefore);
        ball.Controller->SetFixedVelocityX(c.Given);
        EXPECT_EQ(ball.Bounce->FixedVelocityX(), c.Expected);
        EXPECT_EQ(ball.Controller->GetVelocity(), (Vector2{c.CurrentX, 1.0f}));
    }
}

TEST(BallController, EveryReuseStartsAtRestUnfrozenAndTiltedByWholeDegrees)
{
    BallRig rig;
    Testing::FakeFreeze freeze;
    freeze.IsActive = true;
    rig.Register(freeze);
    TestBall ball = rig.MakeBall(BallType::Normal, BallState::Normal, 0, 10, {0.0f, 6.0f, 0.0f});
    // Each round first gives the ball speed, spin, a wall speed and a frozen frame, so that Init
    // has something to clear.
    for (int reuse = 0; reuse < 3; ++reuse)
    {
        ball.Controller->SetInitialVelocity({1.0f, 1.0f});
        ball.Controller->SetInitialTorque(50.0f);
        ball.Controller->SetFixedVelocityX(-1.0f);
        RunFrames(rig, 1);
        ASSERT_TRUE(ball.Bounce->HasFreeze());

        const std::uint64_t previousId = ball.Model().Id;
        ball.Controller->Init(BallModelFactory::CreateNormalBall(BallType::Normal, BallState::Normal, 1, 20), 0);

        EXPECT_NE(ball.Model().Id, previousId);
        EXPECT_EQ(ball.Bounce->GetVelocity(), Vector2{});
        EXPECT_EQ(ball.Bounce->AngularVelocity(), 0.0f);
        EXPECT_EQ(ball.Bounce->FixedVelocityX(), 0.0f);
        // The fake freeze is still active here. Init clears the ball's own freeze state, and the
        // next frame sets it again.
        EXPECT_FALSE(ball.Bounce->HasFreeze());
        EXPECT_EQ(ball.Bounce->FreezeRatio(), 1.0f);
        EXPECT_EQ(ball.Hit->GetBallController(), ball.Controller);
    }

    std::set<int> tilts;
    // If the 120 possible tilts are equally likely, the chance that 3000 draws miss one of them is
    // far below one in a million.
    for (int reuse = 0; reuse < 3000; ++reuse)
    {
        ball.Controller->Init(BallModelFactory::CreateNormalBall(BallType::Normal, BallState::Normal, 0, 20), 0);
        float z = ball.Object->GetTransform().GetLocalEulerAngles().z;
        // Euler angles read as 0 to 360, so a tilt of -60 comes back as 300 and is turned into its
        // signed form. The range is half open: -60 is reached, 60 is not.
        if (z >= 180.0f)
            z -= 360.0f;
        const int whole = static_cast<int>(std::lround(z));
        ASSERT_NEAR(z, static_cast<float>(whole), 1e-3f);
        tilts.insert(whole);
    }
    EXPECT_EQ(*tilts.begin(), -60);
    EXPECT_EQ(*tilts.rbegin(), 59);
    EXPECT_EQ(tilts.size(), 120u);
}

TEST(BallBounceController, AFrameStepAllocatesNothing)
{
    BallRig rig;
    TestBall ball = rig.MakeBall(BallType::Normal, BallState::Normal, 2, 10, {0.0f, 3.0f, 0.0f});
    ball.Bounce->AddForce({4.0f, 0.0f});
    RunFrames(rig, 240);  // warm: bounces, walls, audio sources

    const std::size_t allocations = OrbBurst::Testing::AllocationCounter::Count([&] {
        // Calling Update directly keeps the runtime's own frame work out of the count.
        for (int i = 0; i < 600; ++i)
            ball.Bounce->Update();
    });

    EXPECT_EQ(allocations, 0u);
}

}  // namespace
}  // namespace Game::Ball
