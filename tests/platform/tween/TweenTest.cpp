/*
 * Follows single tweens through their life: easing, loops, delay, speed, start and end values,
 * clocks, callbacks, destroyed targets and old handles. Most tests tween one float through getter
 * and setter closures, step whole frames of 1/60 s and compare the value with what that share of
 * the duration should give. Linear easing is set where a value partway must be easy to compute.
 * The order of callbacks is read from strings pushed to the trace.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Log.h"
#include "platform/tween/TransformTweens.h"
#include "tests/platform/tween/TweenFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Platform
{
namespace
{

struct FloatTweenFixture : TweenFixture
{
    float value = 0.0f;

    // The host is the target, so destroying its object also ends the tween.
    Tween MakeTween(float end, float duration)
    {
        return Tween::To(host, [this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
};

TEST_F(FloatTweenFixture, MovesWithTheDefaultEaseAndEndsExactlyOnTheEndValue)
{
    Tween tween = MakeTween(10.0f, 1.0f);
    runtime.RunFrames(30);
    EXPECT_NEAR(value, 10.0f * Easing::Evaluate(Easing::Default, 0.5f), 1e-4f);
    EXPECT_TRUE(tween.IsActive());
    runtime.RunFrames(30);
    // Compared exactly, since the last step must land on the end value and not merely close to it.
    EXPECT_EQ(value, 10.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(FloatTweenFixture, UpdatesEveryFrameThenCompletesThenIsKilled)
{
    MakeTween(1.0f, 0.1f)
        .OnUpdate([this] { trace.push_back("update"); })
        .OnComplete([this] { trace.push_back("complete " + std::to_string(value)); })
        .OnKill([this] { trace.push_back("kill"); });
    runtime.RunFrames(10);
    // 0.1 s is 6 frames, so 6 updates, one completion and one kill. The other 4 frames add
    // nothing.
    ASSERT_EQ(trace.size(), 8u);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "update"), 6);
    // The completion already sees the end value. std::to_string prints six decimals.
    EXPECT_EQ(trace[6], "complete 1.000000");
    EXPECT_EQ(trace[7], "kill");
}

// One pass is 6 frames, so frame 8 is 2 frames into the second pass. framesToEnd is the number of
// loops times 6.
struct LoopCase
{
    LoopType type;
    int loops;
    float afterEightFrames;  // a third into the second pass
    float end;
    int framesToEnd;
};

TEST_F(FloatTweenFixture, LoopsRestartPlayBackOrCarryOnForTheirCount)
{
    // At a third of the second pass Restart is at 1/3, Yoyo is on its way back at 1 - 1/3, and
    // Incremental adds to the first pass for 1 + 1/3. Yoyo ends at the start after an even number
    // of passes and at the end value after an odd one.
    const LoopCase cases[] = {
        {LoopType::Restart, 2, 1.0f / 3.0f, 1.0f, 12},
        {LoopType::Yoyo, 2, 2.0f / 3.0f, 0.0f, 12},
        {LoopType::Yoyo, 3, 2.0f / 3.0f, 1.0f, 18},
        {LoopType::Incremental, 2, 4.0f / 3.0f, 2.0f, 12},
    };
    for (const LoopCase& c : cases)
    {
        // Gives each case its own number, as the loop counts stay below 10.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        value = 0.0f;
        int completions = 0;
        Tween tween = MakeTween(1.0f, 0.1f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
            ++completions;
        });
        runtime.RunFrames(8);
        EXPECT_NEAR(value, c.afterEightFrames, 1e-4f);
        // With the 8 frames already run this stops one short of the end: 8 + (12 - 9) = 11. The
        // single frame after it must finish the tween.
        runtime.RunFrames(c.framesToEnd - 9);
        EXPECT_TRUE(tween.IsActive());
        runtime.RunFrame();
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(value, c.end);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(FloatTweenFixture, EndlessLoopsNeverComplete)
{
    bool completed = false;
    Tween tween = MakeTween(1.0f, 0.1f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
    // 100 passes of 6 frames.
    runtime.RunFrames(600);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_GE(value, 0.0f);
    EXPECT_LE(value, 1.0f);
}

TEST_F(FloatTweenFixture, RealTimeKeepsRunningAtTimeScaleZeroWhileScaledTimeStandsStill)
{
    float real = 0.0f;
    Tween realTween = Tween::To(host, [&] { return real; }, [&](float v) { real = v; }, 1.0f, 1.0f)
                          .SetTimeMode(TimeMode::Real);
    Tween scaledTween = MakeTween(1.0f, 1.0f);
    SetTimeScale(0.0f);
    runtime.RunFrames(60);
    EXPECT_FALSE(realTween.IsActive());
    EXPECT_EQ(real, 1.0f);
    EXPECT_TRUE(scaledTween.IsActive());
    EXPECT_EQ(value, 0.0f);

    SetTimeScale(1.0f);
    // The scaled tween needs its full 60 frames from here, so the frames at scale 0 counted for
    // nothing.
    runtime.RunFrames(60);
    EXPECT_FALSE(scaledTween.IsActive());
    EXPECT_EQ(value, 1.0f);
}

TEST_F(FloatTweenFixture, ADelayHoldsTheTweenAndItsStartIsReadWhenTheDelayEnds)
{
    int updates = 0;
    MakeTween(10.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f).OnUpdate([&] { ++updates; });
    // One frame short of the 30 that the delay lasts.
    runtime.RunFrames(29);
    EXPECT_EQ(updates, 0);
    value = 5.0f;  // moved by someone else while the tween waits
    // Frame 45 is 15 frames past the delay, half of the 30 the tween lasts. From a start of 5 that
    // gives 7.5; a start read when the tween was made would give 5.
    runtime.RunFrames(16);
    EXPECT_NEAR(value, 7.5f, 1e-3f);
}

TEST_F(FloatTweenFixture, SpeedChangedFromItsOwnUpdateTakesEffectFromTheNextStep)
{
    Tween tween = MakeTween(1.0f, 1.0f);
    // The first step still advances by one frame and later ones by two. After 30 frames the tween
    // stands at 1 + 29 * 2 = 59 of 60, and the 31st ends it.
    tween.OnUpdate([tween] { tween.SetSpeed(2.0f); });
    runtime.RunFrames(30);
    EXPECT_TRUE(tween.IsActive());
    runtime.RunFrame();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(value, 1.0f);
}

TEST_F(FloatTweenFixture, SpeedZeroHoldsTheTweenWhereItIs)
{
    Tween tween = MakeTween(1.0f, 0.5f).SetEase(Ease::Linear);
    runtime.RunFrames(15);
    tween.SetSpeed(0.0f);
    const float held = value;
    runtime.RunFrames(60);
    EXPECT_EQ(value, held);
    EXPECT_TRUE(tween.IsActive());
}

TEST_F(FloatTweenFixture, FromSetsTheStartAtOnceAndTweensTowardsTheEnd)
{
    value = 3.0f;
    // Without a value, From swaps the ends: the tween starts at 10 and runs back to the 3 it
    // found.
    MakeTween(10.0f, 0.1f).SetEase(Ease::Linear).From();
    EXPECT_EQ(value, 10.0f);  // before any frame
    runtime.RunFrames(6);
    EXPECT_EQ(value, 3.0f);

    // With a value, From gives only the start, and the tween still ends at 10.
    MakeTween(10.0f, 0.1f).SetEase(Ease::Linear).From(0.0f);
    EXPECT_EQ(value, 0.0f);
    runtime.RunFrames(3);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    runtime.RunFrames(3);
    EXPECT_EQ(value, 10.0f);
}

TEST_F(FloatTweenFixture, RelativeEndsAreAddedToTheStart)
{
    value = 2.0f;
    MakeTween(3.0f, 0.1f).SetRelative();
    runtime.RunFrames(6);
    EXPECT_EQ(value, 5.0f);
}

TEST_F(TweenFixture, SnappingSetsWholeNumbersOnly)
{
    Vector2 position;
    bool allWhole = true;
    Tween::To(host, [&] { return position; },
              [&](Vector2 v) {
                  position = v;
                  // Checks every value that is set, not just the last. The ends round to 11 and
                  // -3.
                  allWhole = allWhole && v.x == std::round(v.x) && v.y == std::round(v.y);
              },
              Vector2{10.6f, -3.3f}, 0.2f)
        .SetSnapping();
    runtime.RunFrames(12);
    EXPECT_TRUE(allWhole);
    EXPECT_EQ(position, (Vector2{11.0f, -3.0f}));
}

TEST_F(TweenFixture, AValueTweenRunsBetweenItsOwnEndsAndColoursLerpPerChannel)
{
    float phase = -1.0f;
    // Has no getter, so the -1 in phase plays no part in the start.
    Tween::Value(nullptr, 0.0f, 6.0f, 0.1f, [&](float v) { phase = v; }).SetEase(Ease::Linear);
    Color colour;
    Tween::To(nullptr, [&] { return colour; }, [&](Color c) { colour = c; }, Color{1.0f, 0.0f, 0.0f, 0.0f}, 0.1f)
        .SetEase(Ease::Linear);
    runtime.RunFrames(3);
    EXPECT_NEAR(phase, 3.0f, 1e-4f);
    // Green and alpha both run from 1 down to 0, which makes each 0.5 at half time.
    EXPECT_NEAR(colour.g, 0.5f, 1e-4f);
    EXPECT_NEAR(colour.a, 0.5f, 1e-4f);
    runtime.RunFrames(3);
    EXPECT_EQ(phase, 6.0f);
    EXPECT_EQ(colour, (Color{1.0f, 0.0f, 0.0f, 0.0f}));
}

TEST_F(TweenFixture, ACustomCurveShapesTheTween)
{
    float v = 0.0f;
    // The curve returns to 0 at its end, so the tween peaks at 4 halfway and finishes on its start
    // value instead of its end value.
    const AnimationCurve hill({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}}, CurveInterpolation::Linear);
    Tween::To(nullptr, [&] { return v; }, [&](float x) { v = x; }, 4.0f, 0.2f).SetEase(hill);
    runtime.RunFrames(6);
    EXPECT_NEAR(v, 4.0f, 1e-3f);
    runtime.RunFrames(6);
    EXPECT_NEAR(v, 0.0f, 1e-6f);
}

TEST_F(TweenFixture, ATweenWhoseTargetIsDestroyedEndsWithoutTouchingIt)
{
    int sets = 0;
    int callbacks = 0;
    float value = 0.0f;
    Tween tween = Tween::To(host, [&] { return value; },
                            [&](float v) {
                                ++sets;
                                value = v;
                            },
                            1.0f, 1.0f)
                      .OnComplete([&] { ++callbacks; })
                      .OnKill([&] { ++callbacks; });
    // A transform tween's setter would write into freed memory if it ran after the object went.
    TransformTweens::Move(transform(), {5.0f, 0.0f, 0.0f}, 1.0f);
    runtime.RunFrames(10);
    const int setsBefore = sets;
    // From here neither the setter nor a callback may run. Even OnKill stays silent, unlike after
    // an explicit kill.
    runtime.DestroyImmediate(*object);
    runtime.RunFrames(60);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(sets, setsBefore);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(tweens.ActiveTweenCount(), 0);
}

TEST_F(FloatTweenFixture, AThrowingCallbackIsLoggedAndTheFrameCarriesOn)
{
    LogCapture log;
    float other = 0.0f;
    // Throws on each of its updates, yet it still has to reach its end value, and so does the
    // tween made after it.
    Tween thrower = MakeTween(1.0f, 0.1f).OnUpdate([] { throw std::runtime_error("boom"); });
    Tween::To(nullptr, [&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.1f);
    runtime.RunFrames(6);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Exception in a tween callback: boom"));
    EXPECT_FALSE(thrower.IsActive());
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(other, 1.0f);
}

TEST_F(FloatTweenFixture, AStaleHandleIsHarmlessEvenWhenItsRecordIsReused)
{
    // Zero length, so one frame ends it and frees its record for the next tween.
    Tween first = MakeTween(1.0f, 0.0f);
    runtime.RunFrame();
    ASSERT_FALSE(first.IsActive());
    Tween second = MakeTween(2.0f, 1.0f);
    // The calls on the old handle must do nothing, not even to a newer tween that took over the
    // record: its speed stays 1, not 9.
    first.Kill();
    first.Complete();
    first.SetEase(Ease::InBack).SetSpeed(9.0f);
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(second.GetSpeed(), 1.0f);
    // A handle that never had a tween behaves like a stale one.
    EXPECT_FALSE(Tween().IsActive());
    Tween().Kill();
}

TEST_F(FloatTweenFixture, AZeroLengthTweenEndsInItsFirstStep)
{
    bool completed = false;
    MakeTween(4.0f, 0.0f).OnComplete([&] { completed = true; });
    runtime.RunFrame();
    EXPECT_TRUE(completed);
    EXPECT_EQ(value, 4.0f);
}

TEST_F(FloatTweenFixture, ATweenMadeDuringTheStepStartsInTheNextOne)
{
    float later = 0.0f;
    Tween made;
    // The new tween is made inside the first frame but gets no time from it, so later is still 0.
    // The second frame moves it by exactly one frame's share, 1/60.
    MakeTween(1.0f, 0.0f).OnComplete([&] {
        made = Tween::To(nullptr, [&] { return later; }, [&](float v) { later = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    });
    runtime.RunFrame();
    EXPECT_TRUE(made.IsActive());
    EXPECT_EQ(later, 0.0f);
    runtime.RunFrame();
    EXPECT_NEAR(later, 1.0f / 60.0f, 1e-6f);
}

TEST_F(FloatTweenFixture, KilledFromItsOwnUpdateItStopsAtOnceWithoutCompleting)
{
    int updates = 0;
    int kills = 0;
    bool completed = false;
    Tween tween = MakeTween(1.0f, 1.0f);
    // The closure holds its own copy of the handle. After the kill the same step must not go on to
    // complete the tween.
    tween.OnUpdate([&, tween] {
             ++updates;
             tween.Kill();
         })
        .OnKill([&] { ++kills; })
        .OnComplete([&] { completed = true; });
    runtime.RunFrames(5);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(completed);
}

TEST_F(FloatTweenFixture, CompleteJumpsToTheEndFiringUpdateAndCompleteAndKillCanCompleteFirst)
{
    Tween tween = MakeTween(8.0f, 1.0f)
                      .OnUpdate([this] { trace.push_back("update"); })
                      .OnComplete([this] { trace.push_back("complete"); })
                      .OnKill([this] { trace.push_back("kill"); });
    // Takes effect at once, without a frame, and still fires the update before the completion and
    // the kill.
    tween.Complete();
    EXPECT_EQ(value, 8.0f);
    EXPECT_EQ(trace, (std::vector<std::string>{"update", "complete", "kill"}));

    trace.clear();
    // Completes first, taking the value from 8 to 0.
    MakeTween(0.0f, 1.0f).OnComplete([this] { trace.push_back("complete"); }).Kill(true);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(trace, std::vector<std::string>{"complete"});

    trace.clear();
    // A plain kill neither moves the value towards 5 nor fires the completion.
    MakeTween(5.0f, 1.0f).OnComplete([this] { trace.push_back("complete"); }).Kill();
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(trace.empty());
}

}  // namespace
}  // namespace Platform
