/*
 * Checks the run that steps physics by hand while the time scale is zero. A recording world,
 * registered as a service, notes each step and whether automatic stepping is on. Most tests freeze
 * the clock, start the run, move frames on and then end it by unfreezing, by cancellation or by
 * destroying the runtime. A run turns automatic stepping off at its start and back on when it
 * ends.
 */
#include "src/frameworks/util/PhysicsUtils.h"

#include "platform/core/Runtime.h"
#include "src/frameworks/injection/CancellationRoot.h"
#include "src/frameworks/util/IManualPhysicsWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace Game::Utils
{
namespace
{
// Stands in for the physics world and simulates nothing. AutoStep begins as true, so a test can
// tell a run that switched it off from one that never did.
struct RecordingWorld final : IManualPhysicsWorld
{
    bool AutoStep = true;
    std::vector<float> Steps;

    void SetAutoStep(bool autoStep) override { AutoStep = autoStep; }
    void Step(float deltaSeconds) override { Steps.push_back(deltaSeconds); }
};

struct PhysicsUtilsFixture : ::testing::Test
{
    Platform::Runtime runtime;
    RecordingWorld world;

    void SetUp() override
    {
        // The run and the cancellation are static state. They are reset before and after each
        // test, so a cancelled root or a run still going can't leak into the next one.
        PhysicsUtils::ResetForTests();
        Kestrane::InjectionFramework::CancellationRoot::ResetForTests();
        runtime.SetService<IManualPhysicsWorld>(&world);
    }
    void TearDown() override
    {
        PhysicsUtils::ResetForTests();
        Kestrane::InjectionFramework::CancellationRoot::ResetForTests();
    }
    void Freeze()
    {
        runtime.RunFrame();  // a frame of 1/60 s real time: the step the run will use
        runtime.GetClock().SetTimeScale(0.0f);
    }
};

TEST_F(PhysicsUtilsFixture, StepsTheWorldByHandOncePerRenderedFrameWhileTheTimeScaleIsZero)
{
    Freeze();
    PhysicsUtils::SimulateWhileTimeScaleIsZero();
    PhysicsUtils::SimulateWhileTimeScaleIsZero();  // one run at a time
    EXPECT_TRUE(PhysicsUtils::IsSimulating());
    EXPECT_FALSE(world.AutoStep);

    // Three frames must give exactly three steps. Had the second call above started another run,
    // there would be six.
    runtime.RunFrames(3);
    ASSERT_EQ(3u, world.Steps.size());
    for (float step : world.Steps)
        EXPECT_FLOAT_EQ(1.0f / 60.0f, step);

    runtime.GetClock().SetTimeScale(1.0f);
    runtime.RunFrames(3);
    EXPECT_FALSE(PhysicsUtils::IsSimulating());
    EXPECT_TRUE(world.AutoStep);
    // Read only after the run has ended, so the test leaves open whether the frame that sees the
    // new time scale still steps.
    const std::size_t stepsWhenDone = world.Steps.size();
    runtime.RunFrames(3);
    EXPECT_EQ(stepsWhenDone, world.Steps.size());
}

TEST_F(PhysicsUtilsFixture, ARunWhilePlayGoesOnEndsAtOnce)
{
    runtime.RunFrame();
    PhysicsUtils::SimulateWhileTimeScaleIsZero();
    // The time scale is still 1, so the run is over before the call returns and no frame is needed
    // to end it.
    EXPECT_FALSE(PhysicsUtils::IsSimulating());
    EXPECT_TRUE(world.AutoStep);
    runtime.RunFrames(2);
    EXPECT_TRUE(world.Steps.empty());
}

TEST_F(PhysicsUtilsFixture, QuittingEndsTheRunThoughPlayStaysFrozen)
{
    Freeze();
    PhysicsUtils::SimulateWhileTimeScaleIsZero();
    runtime.RunFrames(2);

    // The time scale stays at 0 from here on, so nothing but the cancellation can end the run.
    Kestrane::InjectionFramework::CancellationRoot::Cancel();
    runtime.RunFrames(3);

    EXPECT_FALSE(PhysicsUtils::IsSimulating());
    EXPECT_TRUE(world.AutoStep);
}

TEST_F(PhysicsUtilsFixture, AFrameOfNoRealTimeStepsByTheTargetFrameRate)
{
    struct Case
    {
        int TargetFrameRate;
        float Step;
    };
    for (const Case& c : {Case{30, 1.0f / 30.0f}, Case{-1, 1.0f / 60.0f}})
    {
        world.Steps.clear();
        runtime.GetClock().SetTimeScale(1.0f);
        runtime.RunFrames(2);  // ends the previous case's run
        runtime.GetClock().SetTargetFrameRate(c.TargetFrameRate);
        runtime.GetClock().SetTimeScale(0.0f);
        // A frame of zero length leaves no real time to take the step from, so the target frame
        // rate decides: 30 gives 1/30 s, and -1, which sets no rate, falls back to 1/60 s.
        runtime.RunFrame(0.0);
        PhysicsUtils::SimulateWhileTimeScaleIsZero();
        // This frame lasts 1/60 s, yet the first case expects 1/30 s, so the step length must be
        // settled before it runs.
        runtime.RunFrame();
        ASSERT_FALSE(world.Steps.empty()) << c.TargetFrameRate;
        EXPECT_FLOAT_EQ(c.Step, world.Steps.back()) << c.TargetFrameRate;
    }
}

TEST_F(PhysicsUtilsFixture, ARunWhoseRuntimeGoesAwayLeavesNothingBehind)
{
    {
        // The fixture's own runtime is not frozen, so the run can only last because it follows
        // this newer one.
        Platform::Runtime inner;
        inner.RunFrame();
        inner.GetClock().SetTimeScale(0.0f);
        PhysicsUtils::SimulateWhileTimeScaleIsZero();
        EXPECT_TRUE(PhysicsUtils::IsSimulating());
    }
    EXPECT_FALSE(PhysicsUtils::IsSimulating());
}

}  // namespace
}  // namespace Game::Utils
