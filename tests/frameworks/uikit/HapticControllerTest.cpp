/*
 * Checks how HapticController limits its pulses and how it outlives scenes. Tests call
 * DoHapticMedium, move the clock by frames or by bare real time, and read the count of played
 * presets from a haptics service that the fixture registers with the runtime. The earliest time of
 * the next pulse is kept in real time and moves on even when no pulse can be felt. The controller
 * is reached through a static instance, so that state is reset around each test and between table
 * cases.
 */
#include "src/frameworks/uikit/HapticController.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/os/Haptics.h"

#include <gtest/gtest.h>

namespace Pelacor::Optimisation::Common::Haptics
{
namespace
{

struct HapticFixture : ::testing::Test
{
    Platform::Runtime runtime;
    Platform::Haptics haptics;
    Platform::Scene* scene = nullptr;

    void SetUp() override
    {
        // The static instance outlives the fixture's runtime, so it is cleared before and after a
        // test; otherwise one test's controller could show up in the next.
        HapticController::ResetForTests();
        runtime.SetService<Platform::Haptics>(&haptics);
        runtime.Scenes().RegisterScene("Menu", [](Platform::Scene&) {});
        scene = &runtime.Scenes().LoadScene("Menu");
    }
    void TearDown() override { HapticController::ResetForTests(); }

    HapticController& Make(bool isAndroid)
    {
        // The device flag is set before the component is added, so that the controller meets the
        // right platform from the start: an interval of 0.2 s on Android and 0.01 s elsewhere.
        runtime.GetDevice().IsAndroid = isAndroid;
        return scene->CreateObject("Haptics").AddComponent<HapticController>();
    }
    int Pulses() const { return haptics.PlayedCount(Platform::HapticPreset::MediumImpact); }
};

TEST_F(HapticFixture, PulsesAreLimitedToOneAnIntervalOfRealTime)
{
    struct Case
    {
        const char* Name;
        bool IsAndroid;
        int FramesBetween;  // 1/60 s each
        int ExpectedPulses;
    };
    // At 1/60 s a frame, 0.2 s is 12 frames. The cases use 11 (0.183 s) and 13 (0.217 s) to stay
    // clear of rounding at the exact limit. One frame, 0.017 s, is already past the other
    // platforms' 0.01 s.
    const Case cases[] = {
        {"Android, within 0.2 s", true, 11, 1},
        {"Android, just past 0.2 s", true, 13, 2},
        {"other, 0.017 s apart", false, 1, 2},
        {"other, same frame", false, 0, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        HapticController::ResetForTests();
        haptics.ResetCounts();
        runtime.RunFrame();
        HapticController& controller = Make(c.IsAndroid);
        EXPECT_FLOAT_EQ(controller.HapticInterval(), c.IsAndroid ? 0.2f : 0.01f);
        controller.DoHapticMedium();
        runtime.RunFrames(c.FramesBetween);
        controller.DoHapticMedium();
        EXPECT_EQ(Pulses(), c.ExpectedPulses);
        runtime.DestroyImmediate(controller.GetSceneObject());
    }
}

TEST_F(HapticFixture, TheVibrationSwitchSilencesAndUnlogsPulsesButTheIntervalStillRuns)
{
    Platform::LogCapture log;
    HapticController& controller = Make(true);
    runtime.RunFrame();
    haptics.SetEnabled(false);
    controller.DoHapticMedium();
    EXPECT_EQ(haptics.TotalPlayed(), 0);
    EXPECT_FALSE(log.Contains("Haptic pattern"));
    // The silent pulse has moved the next allowed time ahead of now, just as a felt one would.
    EXPECT_GT(controller.NextHapticTime(), runtime.GetClock().RealtimeSinceStartup());

    haptics.SetEnabled(true);
    controller.DoHapticMedium();  // still inside the interval the silent pulse began
    EXPECT_EQ(Pulses(), 0);
    // Thirteen frames are 0.217 s, past the interval that began with the silent pulse.
    runtime.RunFrames(13);
    controller.DoHapticMedium();
    EXPECT_EQ(Pulses(), 1);
    EXPECT_EQ(haptics.LastPlayed(), Platform::HapticPreset::MediumImpact);
    EXPECT_EQ(log.Count("Haptic pattern"), 1u);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Debug, "Haptic pattern: MediumImpact"));
}

TEST_F(HapticFixture, PausedPlayDoesNotHoldPulsesBack)
{
    struct Case
    {
        const char* Name;
        int FramesBetween;  // 1/60 s of real time each; no game time passes
        double ExtraRealSeconds;
        int ExpectedPulses;
    };
    const Case cases[] = {
        {"within 0.2 s", 11, 0.0, 1},
        {"past 0.2 s of frames", 13, 0.0, 2},
        {"past 0.2 s within one frame", 0, 0.21, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        HapticController::ResetForTests();
        haptics.ResetCounts();
        // The previous case left the time scale at zero, so it is put back before the new
        // controller is made.
        runtime.GetClock().SetTimeScale(1.0f);
        runtime.RunFrame();
        HapticController& controller = Make(true);
        runtime.GetClock().SetTimeScale(0.0f);
        runtime.RunFrame();
        controller.DoHapticMedium();
        runtime.RunFrames(c.FramesBetween);
        // Moves the real clock without running a frame. In the last case 0.21 s pass between two
        // calls in the same frame, so a limit based on frames or game time would hold the second
        // pulse back.
        runtime.GetClock().AdvanceRealTime(c.ExtraRealSeconds);
        controller.DoHapticMedium();
        EXPECT_EQ(Pulses(), c.ExpectedPulses);
        runtime.DestroyImmediate(controller.GetSceneObject());
    }
}

TEST_F(HapticFixture, ItLeavesItsParentAndLivesAcrossSceneChanges)
{
    Platform::SceneObject& parent = scene->CreateObject("Systems");
    Platform::SceneObject& object = parent.CreateChild("Haptics");
    // Adding the component is enough to detach the object from its parent and move it to the
    // persistent scene; the checks below run without a frame in between.
    HapticController& controller = object.AddComponent<HapticController>();
    EXPECT_EQ(object.GetParent(), nullptr);
    EXPECT_EQ(object.GetScene(), &runtime.Scenes().GetPersistentScene());
    EXPECT_EQ(HapticController::Instance(), &controller);

    runtime.Scenes().RegisterScene("Game", [](Platform::Scene&) {});
    runtime.Scenes().LoadScene("Game");
    // Two frames after the load give any delayed clean-up of the old scene the chance to run
    // before the instance is checked.
    runtime.RunFrames(2);
    EXPECT_EQ(HapticController::Instance(), &controller);
}

TEST_F(HapticFixture, WithoutAHapticsServiceOnlyTheBookkeepingRuns)
{
    // With no service there is nothing to count, so the moved next pulse time is the evidence that
    // the call went through.
    runtime.SetService<Platform::Haptics>(nullptr);
    HapticController& controller = Make(false);
    runtime.RunFrame();
    controller.DoHapticMedium();
    EXPECT_GT(controller.NextHapticTime(), 0.0);
}

}  // namespace
}  // namespace Pelacor::Optimisation::Common::Haptics

namespace Pelacor::Optimisation::Common::Haptics
{
namespace
{
// Records whether Awake reached its object, which shows if the waking of a scene skipped a root.
class AwakeProbe final : public Platform::Component
{
public:
    bool IsAwake = false;
    void Awake() override { IsAwake = true; }
};

// The first root leaves the scene while the scene is waking its roots, so the later ones move down
// a place: Systems from 1 to 0, Next from 2 to 1. Walking on by plain index would then pass over a
// root. The nested controller leaves too, but its parent stays a root, which gives two kept roots
// and two remaining ones.
TEST_F(HapticFixture, MovingAwayWhileItsSceneWakesLeavesTheOtherRootsAwake)
{
    runtime.Scenes().RegisterScene("Start", [](Platform::Scene& built) {
        built.CreateObject("Haptics").AddComponent<HapticController>();
        built.CreateObject("Systems").CreateChild("Nested").AddComponent<HapticController>();
        built.CreateObject("Next").AddComponent<AwakeProbe>();
    });
    Platform::Scene& start = runtime.Scenes().LoadScene("Start");
    runtime.RunFrame();
    // Guards the subtraction below: with no roots, the unsigned count minus one would wrap to a
    // huge index.
    ASSERT_NE(start.GetRootCount(), 0u);
    const Platform::SceneObject& next = start.GetRoot(start.GetRootCount() - 1);
    EXPECT_EQ(next.GetName(), "Next");
    EXPECT_TRUE(next.GetComponent<AwakeProbe>()->IsAwake);
    const Platform::Scene& kept = runtime.Scenes().GetPersistentScene();
    ASSERT_EQ(kept.GetRootCount(), 2u);
    EXPECT_EQ(kept.GetRoot(0).GetName(), "Haptics");
    EXPECT_EQ(kept.GetRoot(1).GetName(), "Nested");
    EXPECT_EQ(start.GetRootCount(), 2u);  // Systems and Next stay
}

}  // namespace
}  // namespace Pelacor::Optimisation::Common::Haptics
