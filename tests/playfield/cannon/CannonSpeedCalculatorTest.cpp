#include "src/playfield/cannon/CannonSpeedCalculator.h"

#include "tests/playfield/cannon/CannonRig.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Game::Cannon
{
namespace
{
using GameStates::GameState;
using Testing::CannonRig;

/// The main cannon in play, held where each test puts it; one unit a tenth per frame is 6 units a second.
struct SpeedRig
{
    SpeedRig()
    {
        rig.Start();
        rig.EnterPlay();
        rig.slowMotion.SetToNormal(true);  // no time-scale transition under way to undo a test's stop
        rig.Main().CannonInputController->SetEnabled(false);
    }
    /// One frame with the main cannon at `x`.
    void FrameAt(float newX)
    {
        x = newX;
        rig.Main().GetTransform().SetPosition({x, 0.0f, 0.0f});
        rig.Frames();
    }
    void Moves(int frames, float perFrame)
    {
        for (int i = 0; i < frames; ++i)
            FrameAt(x + perFrame);
    }
    float Speed() const { return rig.speed->Speed(); }

    CannonRig rig;
    float x = 0.0f;
};

TEST(CannonSpeedCalculator, TheSpeedIsTheMeanOfTheLastTenFrames)
{
    SpeedRig speed;
    for (int frame = 1; frame <= 10; ++frame)
    {
        speed.Moves(1, 0.1f);
        ASSERT_NEAR(speed.Speed(), 0.6f * static_cast<float>(frame), 1e-3f) << "frame " << frame;
    }
    speed.Moves(5, -0.1f);  // the direction does not matter
    EXPECT_NEAR(speed.Speed(), 6.0f, 1e-3f);
    speed.Moves(5, 0.0f);
    EXPECT_NEAR(speed.Speed(), 3.0f, 1e-3f);
    EXPECT_FLOAT_EQ(speed.rig.speed->Position(), speed.x);
}

TEST(CannonSpeedCalculator, AFrameWithoutGameTimeIsSkipped)
{
    SpeedRig speed;
    speed.Moves(5, 0.1f);
    ASSERT_NEAR(speed.Speed(), 3.0f, 1e-3f);
    speed.rig.Clock().SetTimeScale(0.0f);
    speed.FrameAt(speed.x);  // the change reaches the next frame's time
    speed.Moves(3, 0.1f);
    EXPECT_NEAR(speed.Speed(), 3.0f, 1e-3f);
    EXPECT_TRUE(std::isfinite(speed.Speed()));
}

TEST(CannonSpeedCalculator, OnlyANewStartOfPlayClearsTheWindow)
{
    SpeedRig speed;
    speed.Moves(10, 0.1f);
    ASSERT_NEAR(speed.Speed(), 6.0f, 1e-3f);

    // Outside play the speed keeps its value; a resume keeps the window.
    speed.rig.ToState(GameState::Paused);
    speed.Moves(3, 0.0f);
    EXPECT_NEAR(speed.Speed(), 6.0f, 1e-3f);
    speed.rig.ToState(GameState::Playing);
    speed.Moves(1, 0.0f);
    EXPECT_NEAR(speed.Speed(), 5.4f, 1e-3f);

    // Any other way back into play starts from zeros.
    speed.rig.ToState(GameState::SecondChance);
    speed.rig.ToState(GameState::Playing);
    speed.Moves(1, 0.1f);
    EXPECT_NEAR(speed.Speed(), 0.6f, 1e-3f);
}

}  // namespace
}  // namespace Game::Cannon
