/*
 * Schedules delayed calls and steps the fixture's runtime frame by frame, at 60 frames to the
 * second, to see which calls fire and when. Callbacks write their name and frame number into the
 * shared trace, so one comparison checks both order and timing.
 */
#include "platform/tween/Tween.h"

#include "tests/platform/tween/TweenFixture.h"

#include <gtest/gtest.h>

namespace Platform
{
namespace
{

struct DelayedCallFixture : TweenFixture
{
    Tween Call(float seconds, const char* name, TimeMode time = TimeMode::Scaled)
    {
        // The frame number is read when the call fires, not when it is scheduled.
        return Tween::DelayedCall(
            seconds, [this, name] { trace.push_back(std::string(name) + "@" + std::to_string(runtime.GetClock().FrameCount())); },
            time);
    }
};

TEST_F(DelayedCallFixture, CallsWithEqualDeadlinesFireInTheOrderTheyWereScheduled)
{
    Call(0.5f, "a");
    Call(0.25f, "b");
    Call(0.5f, "d");
    runtime.RunFrames(15);
    // Frame 15 plus 0.25 seconds, or 15 frames, gives frame 30.
    Call(0.25f, "c");  // due with a and d, scheduled after them
    Call(0.25f, "e");
    runtime.RunFrames(15);
    EXPECT_EQ(trace, (std::vector<std::string>{"b@15", "a@30", "d@30", "c@30", "e@30"}));
}

TEST_F(DelayedCallFixture, AKilledCallNeverFires)
{
    Tween byHandle = Call(0.1f, "handle");
    Call(0.1f, "id").SetId("close");
    Call(0.1f, "target").SetTarget(host);
    Call(0.1f, "kept");
    byHandle.Kill();
    tweens.KillId("close");
    tweens.KillTarget(host);
    runtime.RunFrames(12);
    EXPECT_EQ(trace, std::vector<std::string>{"kept@6"});
}

TEST_F(DelayedCallFixture, ACallKilledByAnEarlierCallOfTheSameStepDoesNotFire)
{
    // Declared first so that the earlier call can capture it by reference; the handle is filled in
    // afterwards, before any frame runs.
    Tween second;
    Tween::DelayedCall(0.1f, [&] { second.Kill(); });
    second = Call(0.1f, "second");
    runtime.RunFrames(12);
    EXPECT_TRUE(trace.empty());
}

TEST_F(DelayedCallFixture, ACallWhoseTargetIsDestroyedNeverFires)
{
    Call(0.5f, "gone").SetTarget(host);
    runtime.RunFrames(5);
    runtime.Destroy(*object);
    runtime.RunFrames(60);
    EXPECT_TRUE(trace.empty());
}

TEST_F(DelayedCallFixture, RealTimeCallsFireWhilePlayIsStoppedAndScaledOnesWait)
{
    SetTimeScale(0.0f);
    Call(0.25f, "real", TimeMode::Real);
    Call(0.25f, "scaled");
    runtime.RunFrames(60);
    EXPECT_EQ(trace, std::vector<std::string>{"real@15"});
    SetTimeScale(1.0f);
    runtime.RunFrames(15);
    // The scaled call made no progress during the 60 stopped frames, so its 15 frames end at frame
    // 75.
    EXPECT_EQ(trace, (std::vector<std::string>{"real@15", "scaled@75"}));
}

TEST_F(DelayedCallFixture, CompletingACallFiresItAtOnce)
{
    Tween call = Call(5.0f, "now");
    call.Complete();
    EXPECT_EQ(trace, std::vector<std::string>{"now@0"});
}

}  // namespace
}  // namespace Platform
