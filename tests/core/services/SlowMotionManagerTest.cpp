/*
 * Checks how the slow-motion service moves the runtime clock's time scale between 1, a slow value
 * and 0, counted in frames. The fixture injects and initialises one manager; a test then makes a
 * request, runs frames, and reads the scale together with the number of live tweens. Two pieces of
 * state decide the outcomes: the scale itself and the slow-motion mark, which outlasts a stop and
 * is cleared by a return to normal.
 */
#include "src/core/services/SlowMotionManager.h"

#include "src/core/config/ConfigManager.h"
#include "src/frameworks/injection/ContainerRegistry.h"
#include "src/frameworks/injection/DiContainer.h"

#include "platform/core/Runtime.h"
#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <functional>

namespace Game::SlowMotion
{
namespace
{

// Member order matters: the manager comes last and so is destroyed first, while the tweens, the
// configuration and the runtime that its transition may still use are alive.
struct SlowMotionFixture : ::testing::Test
{
    Platform::Runtime runtime;
    Platform::TweenManager tweens{runtime};
    Kestrane::InjectionFramework::DiContainer container;
    Config::ConfigManager configManager;  // not started: the built-in tuning (0.65, 0.5 s, 0.1 s)
    SlowMotionManager manager;

    void SetUp() override
    {
        // The configuration has to be in the container before Inject, and Init comes after
        // injection.
        container.RegisterInstance(Kestrane::InjectionFramework::ContainerRegistry(configManager));
        container.Inject(&manager);
        manager.Init();
    }

    float TimeScale() { return runtime.GetClock().TimeScale(); }

    /// Frames until the time scale sits at `target` and no transition is left; -1 when it never does.
    int FramesUntilSettled(float target, int maxFrames = 120)
    {
        // Both conditions are needed: the scale can pass through the target while a tween is still
        // due to move it. Exact equality works because a finished transition lands on its target
        // value. The default 120 frames are 2 s, four times the longest tuned transition.
        for (int frame = 1; frame <= maxFrames; ++frame)
        {
            runtime.RunFrame();
            if (TimeScale() == target && tweens.ActiveTweenCount() == 0)
                return frame;
        }
        return -1;
    }
};

// Frames are 1/60 s of real time: 0.5 s is 30 frames and 0.1 s is 6.
constexpr int SlowMotionFrames = 30;
constexpr int PauseFrames = 6;

TEST_F(SlowMotionFixture, SlowMotionEasesDownOnRealTimeWhileTheScaleFalls)
{
    manager.SetSlowMotion();
    EXPECT_TRUE(manager.IsSlowMotionActive());
    runtime.RunFrames(SlowMotionFrames / 2);
    // Half way through real time, wherever the ease has taken it so far.
    EXPECT_LT(TimeScale(), 1.0f);
    EXPECT_GT(TimeScale(), 0.65f);
    // Exactly 15 frames remain of the 30. A tween driven by scaled time would slow itself down as
    // the scale falls and need more.
    EXPECT_EQ(FramesUntilSettled(0.65f), SlowMotionFrames / 2);
}

TEST_F(SlowMotionFixture, TransitionsTakeTheirTunedRealTime)
{
    struct Case
    {
        const char* Name;
        std::function<void(SlowMotionManager&)> Before;  // settled before the measured request
        std::function<void(SlowMotionManager&)> Request;
        float Target;
        int Frames;
    };
    const auto none = [](SlowMotionManager&) {};
    // The way back to normal takes its length from the slow-motion mark, not from the scale: both
    // stop cases start at 0, but the one that began in slow motion needs 30 frames and the plain
    // pause 6.
    const Case cases[] = {
        {"slow motion", none, [](SlowMotionManager& m) { m.SetSlowMotion(); }, 0.65f, SlowMotionFrames},
        {"slow motion to a given scale", none, [](SlowMotionManager& m) { m.SetSlowMotion(0.3f); }, 0.3f,
         SlowMotionFrames},
        {"back from slow motion", [](SlowMotionManager& m) { m.SetSlowMotion(); },
         [](SlowMotionManager& m) { m.SetToNormal(false); }, 1.0f, SlowMotionFrames},
        // After a pause the scale is 0: a scaled-time tween would never move it again.
        {"back from a pause", [](SlowMotionManager& m) { m.StopTime(false); },
         [](SlowMotionManager& m) { m.SetToNormal(false); }, 1.0f, PauseFrames},
        {"back from a stop during slow motion", [](SlowMotionManager& m) { m.SetSlowMotion(); m.StopTime(true); },
         [](SlowMotionManager& m) { m.SetToNormal(false); }, 1.0f, SlowMotionFrames},
        {"stop", none, [](SlowMotionManager& m) { m.StopTime(false); }, 0.0f, PauseFrames},
        {"stop from slow motion", [](SlowMotionManager& m) { m.SetSlowMotion(); },
         [](SlowMotionManager& m) { m.StopTime(false); }, 0.0f, PauseFrames},
    };
    for (const Case& c : cases)
    {
        // Clears the mark left by the previous case, which would otherwise make the next
        // slow-motion request be refused.
        manager.SetToNormal(true);
        c.Before(manager);
        // 40 frames outlast the longest transition of 30, so the measured count holds the request
        // alone.
        runtime.RunFrames(40);
        c.Request(manager);
        EXPECT_EQ(FramesUntilSettled(c.Target), c.Frames) << c.Name;
    }
}

TEST_F(SlowMotionFixture, ASecondSlowMotionRequestDoesNothing)
{
    manager.SetSlowMotion();
    runtime.RunFrames(10);
    manager.SetSlowMotion(0.2f);
    // 10 frames are gone and 20 remain, so the refused request changed neither the target nor the
    // running time.
    EXPECT_EQ(FramesUntilSettled(0.65f), SlowMotionFrames - 10);
}

TEST_F(SlowMotionFixture, TheLastRequestWins)
{
    manager.SetSlowMotion();
    runtime.RunFrames(10);
    manager.StopTime(false);
    // The stop replaces the running transition and takes its own 6 frames, counted from the
    // request.
    EXPECT_EQ(FramesUntilSettled(0.0f), PauseFrames);
    runtime.RunFrames(60);
    EXPECT_EQ(TimeScale(), 0.0f);
    // Stopping time keeps the slow-motion mark, so the next slow-motion request is still refused.
    EXPECT_TRUE(manager.IsSlowMotionActive());
    manager.SetSlowMotion();
    runtime.RunFrames(60);
    EXPECT_EQ(TimeScale(), 0.0f);
}

TEST_F(SlowMotionFixture, ImmediateRequestsSetTheScaleAtOnce)
{
    manager.SetSlowMotion();
    runtime.RunFrames(5);
    manager.StopTime(true);
    EXPECT_EQ(TimeScale(), 0.0f);
    // No frame has run since the request, so the old transition was ended by the call itself.
    EXPECT_EQ(tweens.ActiveTweenCount(), 0);
    EXPECT_TRUE(manager.IsSlowMotionActive());

    manager.SetToNormal(true);
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_FALSE(manager.IsSlowMotionActive());
    runtime.RunFrames(60);
    EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(SlowMotionFixture, ARunningTransitionDiesWithTheManager)
{
    runtime.RunFrames(10);  // the fixture's own start-up transition is over
    {
        // The inner scope destroys this manager 5 frames into a 30-frame transition. The scale
        // then stays where it was, neither finishing the way to 0.65 nor returning to 1.
        SlowMotionManager local;
        container.Inject(&local);
        local.SetSlowMotion();
        runtime.RunFrames(5);
    }
    const float reached = TimeScale();
    runtime.RunFrames(60);
    EXPECT_EQ(TimeScale(), reached);
    EXPECT_EQ(tweens.ActiveTweenCount(), 0);
}

}  // namespace
}  // namespace Game::SlowMotion
