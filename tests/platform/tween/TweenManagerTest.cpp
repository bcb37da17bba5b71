/*
 * Checks control of many tweens at once through the manager: killing, completing and finding them
 * by id or target, growing the storage past its capacity, and which manager is the current one.
 * The control tests make tweens that each animate one slot of a float array and log their
 * completion and kill to the trace, so both the end values and the order of callbacks can be
 * compared. The capacity and lifetime tests build their own managers instead of using the
 * fixture's.
 */
#include "platform/tween/TweenManager.h"

#include "platform/core/Log.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "tests/platform/tween/TweenFixture.h"

#include <gtest/gtest.h>

namespace Platform
{
namespace
{

struct ControlFixture : TweenFixture
{
    float values[4] = {};

    // Makes a tween on one slot with no target, so calls that go by target pass it over until a
    // test uses SetTarget.
    Tween MakeTween(int slot, float end, float duration = 1.0f)
    {
        // The closures copy this pointer into the fixture's array, so they stay valid after the
        // method returns.
        float* v = &values[slot];
        return Tween::To(nullptr, [v] { return *v; }, [v](float x) { *v = x; }, end, duration)
            .OnComplete([this, slot] { trace.push_back("complete " + std::to_string(slot)); })
            .OnKill([this, slot] { trace.push_back("kill " + std::to_string(slot)); });
    }
};

TEST_F(ControlFixture, KillIdEndsExactlyTheTweensOfThatId)
{
    struct IdCase
    {
        const char* name;
        TweenId id;
        TweenId other;
    };
    // Each id is paired with a near miss that must survive the kill. The last pair has the same
    // digit as a number and as a name.
    const IdCase cases[] = {
        {"number", TweenId(3), TweenId(4)},
        {"name", TweenId("fade"), TweenId("slide")},
        {"object", TweenId(*host), TweenId(*object)},
        {"kinds never mix", TweenId(3), TweenId("3")},
    };
    for (const IdCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Tween a = MakeTween(0, 1.0f).SetId(c.id);
        Tween b = MakeTween(1, 1.0f).SetId(c.id);
        Tween other = MakeTween(2, 1.0f).SetId(c.other);
        EXPECT_TRUE(tweens.HasTweensWithId(c.id));
        EXPECT_EQ(tweens.KillId(c.id), 2);
        EXPECT_FALSE(a.IsActive());
        EXPECT_FALSE(b.IsActive());
        EXPECT_TRUE(other.IsActive());
        EXPECT_FALSE(tweens.HasTweensWithId(c.id));
        // Ends the survivor so that each case starts without live tweens.
        other.Kill();
    }
}

TEST_F(ControlFixture, KillTargetMatchesTheKeyTheTweenWasMadeWith)
{
    // The key here is the Transform and below it is the host component. Both sit on the same
    // object, yet killing by one key must leave the other's tween alone.
    Tween onTransform = TransformTweens::Scale(transform(), 2.0f, 1.0f);
    float alpha = 1.0f;
    Tween onHost = Tween::To(host, [&] { return alpha; }, [&](float v) { alpha = v; }, 0.0f, 1.0f);
    EXPECT_TRUE(tweens.HasTweensOf(&transform()));
    EXPECT_EQ(tweens.KillTarget(&transform()), 1);
    EXPECT_FALSE(onTransform.IsActive());
    EXPECT_TRUE(onHost.IsActive());
    EXPECT_FALSE(tweens.HasTweensOf(&transform()));
    EXPECT_EQ(tweens.KillTarget(host), 1);
    EXPECT_FALSE(onHost.IsActive());
}

TEST_F(ControlFixture, KillingWithCompletionAndCompletingByIdRunInCreationOrder)
{
    // Slot 2 is made before slot 0, so the trace tells creation order from slot order. Each tween
    // also runs its complete and its kill before the next one is touched.
    MakeTween(2, 7.0f).SetId("a");
    MakeTween(0, 5.0f).SetId("a");
    EXPECT_EQ(tweens.CompleteId("a"), 2);
    EXPECT_EQ(values[2], 7.0f);
    EXPECT_EQ(values[0], 5.0f);
    EXPECT_EQ(trace, (std::vector<std::string>{"complete 2", "kill 2", "complete 0", "kill 0"}));

    trace.clear();
    MakeTween(1, 3.0f).SetTarget(host);
    // The flag makes the kill complete the tween first, hence the end value 3 and both callbacks.
    EXPECT_EQ(tweens.KillTarget(host, true), 1);
    EXPECT_EQ(values[1], 3.0f);
    EXPECT_EQ(trace, (std::vector<std::string>{"complete 1", "kill 1"}));
}

TEST_F(ControlFixture, CompleteAndKillByIdActOnEitherClockWhilePlayIsStopped)
{
    for (const TimeMode time : {TimeMode::Scaled, TimeMode::Real})
    {
        SCOPED_TRACE(time == TimeMode::Real ? "real" : "scaled");
        trace.clear();
        values[0] = values[1] = 0.0f;
        // Stops scaled time only. The loop sets it again because each pass ends with the scale
        // back at 1.
        SetTimeScale(0.0f);
        MakeTween(0, 1.0f).SetEase(Ease::Linear).SetTimeMode(time).SetId("done");
        Tween killed = MakeTween(1, 1.0f).SetEase(Ease::Linear).SetTimeMode(time).SetId("dropped");
        runtime.RunFrames(30);
        // 30 frames are half of the 1 s duration. On real time the value is at 0.5, and on scaled
        // time it has not moved.
        const float expectedMidway = time == TimeMode::Real ? 0.5f : 0.0f;
        EXPECT_NEAR(values[0], expectedMidway, 0.02f);
        EXPECT_NEAR(values[1], expectedMidway, 0.02f);

        EXPECT_EQ(tweens.CompleteId("done"), 1);
        EXPECT_EQ(values[0], 1.0f);
        EXPECT_EQ(tweens.KillId("dropped"), 1);
        // A plain kill leaves the value where it was. The 60 frames that follow, with time running
        // again, would move it if the tween were still alive.
        const float heldAt = values[1];
        SetTimeScale(1.0f);
        runtime.RunFrames(60);
        EXPECT_FALSE(killed.IsActive());
        EXPECT_EQ(values[1], heldAt);
        EXPECT_EQ(trace, (std::vector<std::string>{"complete 0", "kill 0", "kill 1"}));
    }
}

TEST_F(ControlFixture, CompletingAnEndlessTweenFinishesItsCurrentPass)
{
    Tween tween = MakeTween(0, 1.0f, 0.1f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
    // A pass takes 6 frames, so this stops halfway through the second one. Completing an endless
    // tween then jumps to the end of that pass and fires its callbacks once.
    runtime.RunFrames(9);
    tween.Complete();
    EXPECT_EQ(values[0], 1.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(trace, (std::vector<std::string>{"complete 0", "kill 0"}));
}

TEST_F(ControlFixture, CompleteAllAndKillAllEndEveryTopLevelTween)
{
    MakeTween(0, 1.0f);
    MakeTween(1, 2.0f);
    Sequence::Create().Append(MakeTween(2, 3.0f));
    // The nested tween counts as an active tween, giving 3, while the sequence is counted
    // separately.
    EXPECT_EQ(tweens.ActiveTweenCount(), 3);
    EXPECT_EQ(tweens.ActiveSequenceCount(), 1);
    // Two loose tweens and one sequence make 3.
    EXPECT_EQ(tweens.CompleteAll(), 3);  // the nested tween ends with its sequence
    EXPECT_EQ(values[0], 1.0f);
    EXPECT_EQ(values[2], 3.0f);
    EXPECT_EQ(tweens.ActiveTweenCount(), 0);
    EXPECT_EQ(tweens.ActiveSequenceCount(), 0);

    MakeTween(0, 9.0f);
    EXPECT_EQ(tweens.KillAll(), 1);
    // Still 1 from the earlier completion: no frame has run and a kill does not jump to the end
    // value of 9.
    EXPECT_EQ(values[0], 1.0f);
}

TEST_F(ControlFixture, TweensAreListedByTargetAndIdInCreationOrder)
{
    Tween first = MakeTween(0, 1.0f).SetTarget(host).SetId(1);
    // The odd one out, with another id and no target, made between the two matches.
    MakeTween(1, 1.0f).SetId(2);
    Tween third = MakeTween(2, 1.0f).SetTarget(host).SetId(1);
    std::vector<Tween> byTarget;
    tweens.FindByTarget(host, byTarget);
    EXPECT_EQ(byTarget, (std::vector<Tween>{first, third}));
    std::vector<Tween> byId;
    tweens.FindById(1, byId);
    EXPECT_EQ(byId, (std::vector<Tween>{first, third}));
}

TEST_F(ControlFixture, ATweenMadeByAKillCallbackSurvivesTheKillThatRanIt)
{
    Tween replacement;
    // The replacement carries the id that is being killed. The pass must end only the tweens that
    // existed when it began, or it would kill the new one as well.
    MakeTween(0, 1.0f).SetId("pulse").OnKill([&] { replacement = MakeTween(1, 1.0f).SetId("pulse"); });
    EXPECT_EQ(tweens.KillId("pulse"), 1);
    EXPECT_TRUE(replacement.IsActive());
}

TEST_F(ControlFixture, AKillCallbackMayKillTheOtherMatchesBeforeTheirTurn)
{
    Tween second;
    // The first kill ends the second match through its target while the id pass is still under
    // way.
    MakeTween(0, 1.0f).SetId(7).OnKill([&] { tweens.KillTarget(host); });
    second = MakeTween(1, 1.0f).SetId(7).SetTarget(host);
    // Counts only what this call ended itself: the second tween was already gone when its turn
    // came, so the result is 1, not 2.
    EXPECT_EQ(tweens.KillId(7), 1);
    EXPECT_FALSE(second.IsActive());
}

TEST(TweenCapacity, GoingPastTheCapacityGrowsTheStorageAndWarnsOnce)
{
    Runtime runtime;
    // The third tween and the second sequence each go one past the limit, doubling 2 to 4 and 1 to
    // 2.
    TweenManager tweens(runtime, TweenSettings{.TweenCapacity = 2, .SequenceCapacity = 1});
    LogCapture log;
    float values[3] = {};
    for (float& v : values)
        Tween::To(nullptr, [&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.1f);
    Sequence::Create();
    Sequence::Create();
    EXPECT_EQ(log.Count("Tween capacity reached (2 tweens): growing to 4"), 1u);
    EXPECT_EQ(log.Count("Tween capacity reached (1 sequences): growing to 2"), 1u);
    EXPECT_EQ(tweens.TweenCapacity(), 4);
    EXPECT_EQ(tweens.SequenceCapacity(), 2);
    // The tweens made before the growth have to play to their ends just like the one that caused
    // it.
    runtime.RunFrames(6);
    for (float v : values)
        EXPECT_EQ(v, 1.0f);
}

TEST(TweenCapacity, TweensMadeFromCallbacksPastTheCapacityStillRunInOrder)
{
    Runtime runtime;
    TweenManager tweens(runtime, TweenSettings{.TweenCapacity = 2, .SequenceCapacity = 1});
    LogCapture log;
    std::vector<int> order;
    // Four calls with room for two: the storage grows here, and again while callbacks run and add
    // four more.
    for (int i = 0; i < 4; ++i)
        Tween::DelayedCall(0.0f, [&order, i] {
            order.push_back(i);
            // Made while the first four are being stepped, so it waits for the second frame. That
            // puts 10 to 13 after all of 0 to 3.
            Tween::DelayedCall(0.0f, [&order, i] { order.push_back(10 + i); });
        });
    runtime.RunFrames(2);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 10, 11, 12, 13}));
    EXPECT_EQ(tweens.ActiveTweenCount(), 0);
}

TEST(TweenCapacity, TheSettingPreallocatesAndNeverShrinks)
{
    Runtime runtime;
    TweenManager tweens(runtime);
    EXPECT_EQ(tweens.TweenCapacity(), 500);
    EXPECT_EQ(tweens.SequenceCapacity(), 125);
    tweens.SetCapacity(800, 200);
    // A request below the present capacity changes nothing.
    tweens.SetCapacity(10, 10);
    EXPECT_EQ(tweens.TweenCapacity(), 800);
    EXPECT_EQ(tweens.SequenceCapacity(), 200);
}

TEST(TweenManagerLifetime, TheLatestManagerIsCurrentUntilItGoes)
{
    Runtime runtime;
    EXPECT_EQ(TweenManager::TryCurrent(), nullptr);
    EXPECT_THROW(TweenManager::Current(), std::logic_error);
    {
        TweenManager first(runtime);
        // Belongs to the first manager, the current one at this point.
        Tween kept = Tween::Interval(1.0f);
        {
            TweenManager second(runtime);
            EXPECT_EQ(&TweenManager::Current(), &second);
            EXPECT_FALSE(kept.IsActive());  // a handle of another manager never matches
        }
        // With the second manager gone the first is current again, and its handle matches once
        // more.
        EXPECT_EQ(&TweenManager::Current(), &first);
        EXPECT_TRUE(kept.IsActive());
    }
    EXPECT_EQ(TweenManager::TryCurrent(), nullptr);
}

}  // namespace
}  // namespace Platform
