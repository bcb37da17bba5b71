/*
 * Builds sequences of tweens, gaps and callbacks, plays them frame by frame at 60 frames to the
 * second, and checks the animated floats and the order of the callbacks. Steps have a place on the
 * sequence's own timeline, and looping, speed, yoyo and nesting all act on that timeline. Other
 * tests complete, kill or change a sequence midway, or destroy the target of a nested tween, and
 * look at what happens to the rest.
 */
#include "platform/tween/Sequence.h"

#include "platform/core/Log.h"
#include "tests/platform/tween/TweenFixture.h"

#include <gtest/gtest.h>

namespace Platform
{
namespace
{

struct SequenceFixture : TweenFixture
{
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;

    // The tween reads and writes the float through a pointer, so the float must outlive it. Linear
    // easing makes the expected values simple fractions of the elapsed time.
    Tween Linear(float& value, float end, float duration, TweenTarget target = nullptr)
    {
        float* v = &value;
        return Tween::To(target, [v] { return *v; }, [v](float x) { *v = x; }, end, duration).SetEase(Ease::Linear);
    }
    // Gives a callback that records its name and the frame in which it runs.
    TweenCallback Mark(const char* name)
    {
        return [this, name] { trace.push_back(std::string(name) + "@" + std::to_string(runtime.GetClock().FrameCount())); };
    }
};

TEST_F(SequenceFixture, StepsArePlacedByAppendJoinInsertIntervalAndCallback)
{
    Sequence sequence = Sequence::Create()
                            .Append(Linear(a, 1.0f, 0.5f))    // 0.00 .. 0.50
                            .Join(Linear(b, 1.0f, 0.25f))     // 0.00 .. 0.25
                            .AppendInterval(0.25f)            // 0.50 .. 0.75
                            .AppendCallback(Mark("end"))      // 0.75
                            .Insert(0.5f, Linear(c, 1.0f, 0.25f))  // 0.50 .. 0.75
                            .InsertCallback(0.25f, Mark("quarter"))
                            .OnComplete(Mark("complete"));
    // The latest step ends at 0.75 seconds, or frame 45; joined and inserted steps overlap the
    // others and add nothing.
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.75f);
    runtime.RunFrames(15);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(c, 0.0f);
    EXPECT_EQ(trace, std::vector<std::string>{"quarter@15"});
    // Frame 37 is 7 frames into the 15 of c, so c is about 0.467, within the wide tolerance below.
    runtime.RunFrames(22);
    EXPECT_EQ(a, 1.0f);
    EXPECT_NEAR(c, 0.5f, 0.05f);
    runtime.RunFrames(8);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(trace, (std::vector<std::string>{"quarter@15", "end@45", "complete@45"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceFixture, PrependIntervalMovesEverythingLater)
{
    // The half second in front moves the callback from 0 to frame 30 and the tween to frames 30 to
    // 45.
    Sequence::Create().AppendCallback(Mark("first")).Append(Linear(a, 1.0f, 0.25f)).PrependInterval(0.5f);
    runtime.RunFrames(29);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(a, 0.0f);
    runtime.RunFrames(46);
    EXPECT_EQ(trace, std::vector<std::string>{"first@30"});
    EXPECT_EQ(a, 1.0f);
}

TEST_F(SequenceFixture, ACallbackPlacedBeforeATweenRunsBeforeTheTweenReadsItsStart)
{
    Sequence::Create().AppendCallback([this] { a = 5.0f; }).Append(Linear(a, 10.0f, 0.1f));
    runtime.RunFrames(3);
    // Halfway from 5 to 10 is 7.5. Had the tween read its start when it was created, it would run
    // from 0 and give 5.
    EXPECT_NEAR(a, 7.5f, 1e-3f);
}

TEST_F(SequenceFixture, NestedSequencesPlayInTheirParentsTime)
{
    Sequence inner = Sequence::Create().Append(Linear(a, 1.0f, 0.25f)).AppendCallback(Mark("inner"));
    // The gap lasts until frame 15, the inner sequence until frame 30 and b until frame 45.
    Sequence::Create().AppendInterval(0.25f).Append(inner).Append(Linear(b, 1.0f, 0.25f)).OnComplete(Mark("outer"));
    runtime.RunFrames(15);
    EXPECT_NEAR(a, 0.0f, 1e-5f);
    runtime.RunFrames(15);
    EXPECT_EQ(a, 1.0f);
    EXPECT_NEAR(b, 0.0f, 1e-5f);
    runtime.RunFrames(15);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(trace, (std::vector<std::string>{"inner@30", "outer@45"}));
}

TEST_F(SequenceFixture, CountedLoopsRestartFromTheBeginningAndCompleteOnce)
{
    Sequence::Create()
        .AppendCallback(Mark("start"))
        .Append(Linear(a, 1.0f, 0.1f))
        .SetLoops(3)
        .OnComplete(Mark("complete"));
    // A pass takes 6 frames, so frame 9 is the middle of the second one.
    runtime.RunFrames(9);
    EXPECT_NEAR(a, 0.5f, 1e-4f);  // the second pass rewound the tween
    runtime.RunFrames(12);
    // The callback at time zero fires in the first frame played. Later passes begin within the
    // frame that ends the previous one, hence 6 and 12.
    EXPECT_EQ(trace, (std::vector<std::string>{"start@1", "start@6", "start@12", "complete@18"}));
    EXPECT_EQ(a, 1.0f);
}

TEST_F(SequenceFixture, EndlessLoopsKeepGoing)
{
    Sequence sequence = Sequence::Create()
                            .AppendInterval(2.0f)
                            .AppendCallback([this] { trace.push_back("tick"); })
                            .SetLoops(-1)
                            .SetTimeMode(TimeMode::Real);
    SetTimeScale(0.0f);
    runtime.RunFrames(60 * 20);
    // 1200 frames are 20 seconds of real time, and a pass takes 2.
    EXPECT_EQ(trace.size(), 10u);
    EXPECT_TRUE(sequence.IsActive());
}

TEST_F(SequenceFixture, YoyoLoopsPlayTheTimelineBackwards)
{
    Sequence::Create().Append(Linear(a, 1.0f, 0.1f)).SetLoops(2, LoopType::Yoyo);
    // Forward takes 6 frames, so frame 9 is halfway back.
    runtime.RunFrames(9);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    runtime.RunFrames(3);
    EXPECT_EQ(a, 0.0f);
}

TEST_F(SequenceFixture, AYoyoSequencePlaysItsNestedSequencesBackwardsToo)
{
    Sequence inner = Sequence::Create().Append(Linear(a, 1.0f, 0.1f));
    Sequence::Create().Append(inner).Append(Linear(b, 1.0f, 0.1f)).SetLoops(2, LoopType::Yoyo);
    runtime.RunFrames(12);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    // Going backwards, b is undone first in frames 12 to 18 and a in frames 18 to 24, so at frame
    // 21 a is halfway.
    runtime.RunFrames(9);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_EQ(b, 0.0f);
    runtime.RunFrames(3);
    EXPECT_EQ(a, 0.0f);
}

TEST_F(SequenceFixture, TheSpeedFactorScalesTheWholeTimeline)
{
    Sequence sequence = Sequence::Create().Append(Linear(a, 1.0f, 0.5f)).Append(Linear(b, 1.0f, 0.5f)).SetSpeed(2.0f);
    // At double speed, 15 frames cover half a second of the timeline, which is all of a and none
    // of b.
    runtime.RunFrames(15);
    EXPECT_EQ(a, 1.0f);
    EXPECT_NEAR(b, 0.0f, 1e-5f);
    runtime.RunFrames(15);
    EXPECT_EQ(b, 1.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceFixture, ANestedTweenCanBeKilledOnItsOwnAndTheRestPlaysOn)
{
    Tween first = Linear(a, 1.0f, 0.25f);
    Sequence::Create().Append(first).Join(Linear(b, 1.0f, 0.25f)).OnComplete(Mark("complete"));
    runtime.RunFrames(6);
    // The killed tween leaves a where it was, and the sequence keeps its length and still
    // completes at frame 15.
    first.Kill();
    const float heldA = a;
    runtime.RunFrames(9);
    EXPECT_EQ(a, heldA);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(trace, std::vector<std::string>{"complete@15"});
}

TEST_F(SequenceFixture, ANestedTweenWhoseTargetIsDestroyedIsDroppedSilently)
{
    int kills = 0;
    Sequence::Create().Append(Linear(a, 1.0f, 0.5f, host).OnKill([&] { ++kills; })).Join(Linear(b, 1.0f, 0.5f));
    runtime.RunFrames(6);
    const float heldA = a;
    runtime.DestroyImmediate(*object);
    runtime.RunFrames(30);
    EXPECT_EQ(a, heldA);
    EXPECT_EQ(b, 1.0f);
    // Losing the target drops the tween without running its OnKill callback, unlike an explicit
    // Kill.
    EXPECT_EQ(kills, 0);
}

TEST_F(SequenceFixture, CompletingJumpsToTheEndRunningEveryStepOnTheWay)
{
    Sequence sequence = Sequence::Create()
                            .Append(Linear(a, 1.0f, 1.0f).OnComplete(Mark("a")))
                            .AppendCallback(Mark("callback"))
                            .Append(Linear(b, 2.0f, 1.0f))
                            .OnComplete(Mark("sequence"));
    runtime.RunFrames(3);
    // The tween for b has not begun at this point, yet it must still reach its end value. The
    // skipped steps run in timeline order, all within frame 3.
    sequence.Complete();
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 2.0f);
    EXPECT_EQ(trace, (std::vector<std::string>{"a@3", "callback@3", "sequence@3"}));
}

TEST_F(SequenceFixture, AStartedSequenceOrTweenCannotBeRebuilt)
{
    LogCapture log;
    Tween running = Linear(a, 1.0f, 1.0f);
    Sequence sequence = Sequence::Create().Append(Linear(b, 1.0f, 1.0f));
    // This frame starts both the tween and the sequence; from here on neither can be rearranged.
    runtime.RunFrame();
    sequence.Append(Linear(c, 1.0f, 1.0f));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "A sequence can't be changed once it has started"));
    Sequence::Create().Append(running);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "A tween can join a sequence only before it starts and only once"));
    // The refused Append left the timeline as it was.
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
}

TEST_F(SequenceFixture, KillingASequenceEndsItsNestedTweens)
{
    Tween nested = Linear(a, 1.0f, 1.0f).OnKill(Mark("nested kill"));
    Sequence::Create().Append(nested).SetId("intro");
    runtime.RunFrames(2);
    // The id belongs to the sequence, so the count is 1 although the nested tween ends with it.
    EXPECT_EQ(tweens.KillId("intro"), 1);
    EXPECT_FALSE(nested.IsActive());
    EXPECT_EQ(trace, std::vector<std::string>{"nested kill@2"});
    EXPECT_EQ(tweens.ActiveTweenCount(), 0);
}

}  // namespace
}  // namespace Platform
