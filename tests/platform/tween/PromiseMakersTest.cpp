/*
 * Builds promises from timers, conditions, frame counts, fixed steps, tweens, scene operations and
 * routines, then runs frames by hand to see when they settle. The reverse direction is covered
 * too, with a routine that waits on a promise. Failure is part of the contract: a stopped host, a
 * killed tween or a throwing routine must reject the promise with a reason, since a promise left
 * pending would stall the chain behind it.
 */
#include "platform/tween/PromiseMakers.h"

#include "platform/core/AsyncOperation.h"
#include "platform/core/Log.h"
#include "platform/tween/WaitForPromise.h"
#include "tests/platform/tween/TweenFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Platform
{
namespace
{

Routine WaitTwoFramesThenMark(std::vector<std::string>* trace)
{
    co_await NextFrame{};
    co_await NextFrame{};
    trace->push_back("routine done");
}

// The throw comes after a wait, so the exception surfaces while a later frame resumes the routine,
// not in the call that started it.
Routine FailAfterAFrame()
{
    co_await NextFrame{};
    throw std::runtime_error("routine broke");
}

// The clock and trace are passed as pointers that the suspended routine keeps using, so both must
// outlive it.
Routine AwaitPromise(Promise promise, Clock* clock, std::vector<std::string>* trace)
{
    // A rejection arrives as false, not as an exception, so the routine carries on either way.
    const bool resolved = co_await WaitForPromise(promise);
    trace->push_back(std::string(resolved ? "resolved@" : "rejected@") + std::to_string(clock->FrameCount()));
}

using PromiseMakersFixture = TweenFixture;

TEST_F(PromiseMakersFixture, AfterSecondsCountsScaledOrRealTimeAndNothingIsAlreadyResolved)
{
    EXPECT_TRUE(PromiseMakers::AfterSeconds(0.0f).IsResolved());
    EXPECT_TRUE(PromiseMakers::AfterSeconds(-1.0f, TimeMode::Real).IsResolved());

    SetTimeScale(0.0f);
    Promise real = PromiseMakers::AfterSeconds(1.0f, TimeMode::Real);
    Promise scaled = PromiseMakers::AfterSeconds(1.0f, TimeMode::Scaled);
    // One second is 60 frames, so frame 59 must still be pending and the next one settles it.
    runtime.RunFrames(59);
    EXPECT_TRUE(real.IsPending());
    runtime.RunFrame();
    EXPECT_TRUE(real.IsResolved());
    runtime.RunFrames(60);
    EXPECT_TRUE(scaled.IsPending());
    SetTimeScale(1.0f);
    // None of the stopped frames counted towards the scaled second, so it takes a full 60 frames
    // from here.
    runtime.RunFrames(60);
    EXPECT_TRUE(scaled.IsResolved());
}

TEST_F(PromiseMakersFixture, WhenResolvesAtOnceOrAtTheFrameCheckAfterTheConditionHolds)
{
    EXPECT_TRUE(PromiseMakers::When([] { return true; }, host).IsResolved());
    bool ready = false;
    Promise promise = PromiseMakers::When([&] { return ready; }, host);
    runtime.RunFrames(3);
    EXPECT_TRUE(promise.IsPending());
    ready = true;
    runtime.RunFrame();
    EXPECT_TRUE(promise.IsResolved());
}

TEST_F(PromiseMakersFixture, AfterFramesCountsFramesAndZeroIsAtOnce)
{
    EXPECT_TRUE(PromiseMakers::AfterFrames(0, host).IsResolved());
    Promise promise = PromiseMakers::AfterFrames(2, host);
    runtime.RunFrame();
    EXPECT_TRUE(promise.IsPending());
    runtime.RunFrame();
    EXPECT_TRUE(promise.IsResolved());
}

TEST_F(PromiseMakersFixture, AtNextFixedStepIsImmediateInsideOneAndWaitsWhilePlayIsStopped)
{
    Promise inside;
    // A default promise is pending, so the first fixed step replaces it. If the new promise is
    // resolved already, as it should be inside a step, the condition turns false and later steps
    // leave it alone.
    const auto hook = runtime.AddFrameHook(FramePhase::FixedStep, [&] {
        if (inside.IsPending())
            inside = PromiseMakers::AtNextFixedStep(host);
    });
    SetTimeScale(0.0f);
    Promise outside = PromiseMakers::AtNextFixedStep(host);
    runtime.RunFrames(5);
    EXPECT_TRUE(outside.IsPending());
    SetTimeScale(1.0f);
    runtime.RunFrame();
    EXPECT_TRUE(outside.IsResolved());
    EXPECT_TRUE(inside.IsResolved());
    // The hook captures a local by reference and must be gone before that local is.
    runtime.RemoveFrameHook(hook);
}

TEST_F(PromiseMakersFixture, ATweenPromiseResolvesRightAfterTheTweensOwnCompletion)
{
    Tween tween = Tween::Interval(0.1f).OnComplete([this] { trace.push_back("tween"); });
    Promise promise = PromiseMakers::WhenComplete(tween);
    // Asking twice for the same tween hands back the same promise.
    EXPECT_EQ(PromiseMakers::WhenComplete(tween), promise);
    promise.Then([this] { trace.push_back("promise"); });
    runtime.RunFrames(6);
    EXPECT_EQ(trace, (std::vector<std::string>{"tween", "promise"}));
}

TEST_F(PromiseMakersFixture, ATweenPromiseIsRejectedWithoutATweenOrWhenTheTweenIsKilled)
{
    EXPECT_EQ(PromiseMakers::WhenComplete(Tween()).RejectionReason(), "Tween is null");

    // A zero-length interval finishes within one frame, after which its handle is treated like an
    // empty one.
    Tween finished = Tween::Interval(0.0f);
    runtime.RunFrame();
    EXPECT_EQ(PromiseMakers::WhenComplete(finished).RejectionReason(), "Tween is null");

    Tween killed = Tween::Interval(1.0f);
    Promise promise = PromiseMakers::WhenComplete(killed);
    killed.Kill();
    // Killing rejects at once, without a frame in between.
    EXPECT_EQ(promise.RejectionReason(), "Tween was killed");

    Promise lostTarget = PromiseMakers::WhenComplete(Tween::Interval(1.0f).SetTarget(host));
    runtime.DestroyImmediate(*object);
    runtime.RunFrame();
    EXPECT_EQ(lostTarget.RejectionReason(), "Tween target was destroyed");
}

TEST_F(PromiseMakersFixture, ASceneOperationPromiseResolvesWhenTheOperationCompletes)
{
    AsyncOperation operation;
    Promise promise = PromiseMakers::WhenDone(operation);
    EXPECT_TRUE(promise.IsPending());
    operation.Complete();
    EXPECT_TRUE(promise.IsResolved());
    // An operation that is already complete gives a resolved promise straight away.
    EXPECT_TRUE(PromiseMakers::WhenDone(operation).IsResolved());
}

TEST_F(PromiseMakersFixture, AStoppedHostRejectsItsPromisesInsteadOfLeavingThemHanging)
{
    Promise waiting = PromiseMakers::When([] { return false; }, host);
    Promise frames = PromiseMakers::AfterFrames(10, host);
    object->SetActive(false);
    // Deactivating the host rejects at once as well; no frame has run since the promises were
    // made.
    EXPECT_EQ(waiting.RejectionReason(), "Host stopped");
    EXPECT_EQ(frames.RejectionReason(), "Host stopped");

    LogCapture log;  // the scheduler warns that the inactive host can't run routines
    EXPECT_EQ(PromiseMakers::AfterFrames(1, host).RejectionReason(), "Host stopped");
}

TEST_F(PromiseMakersFixture, ARoutineCanBeAStepOfAChain)
{
    // Frame 1 resolves the first step and starts the routine, whose two waits end in frames 2 and
    // 3. The last step then runs within frame 3 too, because the routine's promise resolves as the
    // routine ends.
    Promise chain = PromiseMakers::AfterFrames(1, host)
                        .Then([this] { return PromiseMakers::Run(WaitTwoFramesThenMark(&trace), host); })
                        .Then([this] { trace.push_back("after routine"); });
    runtime.RunFrames(2);
    EXPECT_TRUE(trace.empty());
    runtime.RunFrame();
    EXPECT_EQ(trace, (std::vector<std::string>{"routine done", "after routine"}));
    EXPECT_TRUE(chain.IsResolved());
}

TEST_F(PromiseMakersFixture, ARoutineThatThrowsRejectsItsPromise)
{
    Promise promise = PromiseMakers::Run(FailAfterAFrame(), host);
    runtime.RunFrame();
    EXPECT_EQ(promise.RejectionReason(), "routine broke");
}

TEST_F(PromiseMakersFixture, ARoutineWaitsOnAPromiseUntilTheFrameCheckAfterItSettles)
{
    Promise later;
    host->StartRoutine(AwaitPromise(later, &runtime.GetClock(), &trace));
    runtime.RunFrames(3);
    EXPECT_TRUE(trace.empty());
    later.Resolve();
    runtime.RunFrame();
    // Settled after frame 3, noticed by the check in frame 4.
    EXPECT_EQ(trace, std::vector<std::string>{"resolved@4"});

    // Already settled: still one frame, like every wait.
    trace.clear();
    host->StartRoutine(AwaitPromise(Promise::Rejected("Cancelled"), &runtime.GetClock(), &trace));
    EXPECT_TRUE(trace.empty());
    runtime.RunFrame();
    EXPECT_EQ(trace, std::vector<std::string>{"rejected@5"});
}

}  // namespace
}  // namespace Platform
