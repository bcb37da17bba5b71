/*
 * Checks the promise helpers for time, frames, conditions, tweens, routines and async operations,
 * both as free-standing waits and as links in a chain. Frame waits and condition checks run on the
 * fixture's host, so they reject when the host is switched off or destroyed, while durations need
 * no host. The tests step frames by hand and record events with their frame number in the shared
 * trace, so the expected lists pin down order as well as timing.
 */
#include "src/frameworks/uikit/PromiseTools.h"

#include "src/frameworks/uikit/AsyncOperations.h"
#include "src/frameworks/uikit/Promises.h"
#include "src/frameworks/uikit/Tweens.h"
#include "src/frameworks/uikit/UiScaleAnimationView.h"

#include "tests/frameworks/uikit/UiKitFixture.h"

#include "platform/core/AsyncOperation.h"
#include "platform/tween/TransformTweens.h"

#include <stdexcept>

namespace Kitloom::Assembly::Tools
{
namespace
{
using Miscellaneous::ExtensionMethods::AsyncOperations;
using Miscellaneous::ExtensionMethods::Promises;
using Miscellaneous::ExtensionMethods::Tweens;
using Pelacor::Optimization::Kitloom::UIKit::UiScaleAnimationView;
using PromiseToolsFixture = UiKitTesting::UiKitFixture;

TEST_F(PromiseToolsFixture, DurationCountsGameOrRealTime)
{
    EXPECT_TRUE(PromiseTools::Duration(0.0f, true).IsResolved());
    EXPECT_TRUE(PromiseTools::Duration(-2.0f, false).IsResolved());

    SetTimeScale(0.0f);
    // Both waits start at time scale zero. The real-time one needs 60 frames of 1/60 s, so it is
    // pending after 59 and resolved after one more. The game-time one gains nothing from these 180
    // frames and still needs its full second afterwards; the limit of 70 frames leaves a little
    // slack.
    const Platform::Promise real = PromiseTools::Duration(1.0f, false);
    const Platform::Promise game = PromiseTools::Duration(1.0f, true);
    Frames(59);
    EXPECT_TRUE(real.IsPending());
    Frames();
    EXPECT_TRUE(real.IsResolved());
    Frames(120);
    EXPECT_TRUE(game.IsPending());
    SetTimeScale(1.0f);
    ASSERT_TRUE(FramesUntil([&] { return game.IsResolved(); }, 70));
}

TEST_F(PromiseToolsFixture, FrameWaitsCountFramesAndHoldAtTimeScaleZero)
{
    // Zero and negative counts have nothing to wait for and resolve within the call, without a
    // frame.
    EXPECT_TRUE(PromiseTools::WaitFrames(host, 0).IsResolved());
    EXPECT_TRUE(PromiseTools::WaitFrames(host, -3).IsResolved());
    SetTimeScale(0.0f);
    const Platform::Promise two = PromiseTools::WaitFrames(host, 2);
    const Platform::Promise one = PromiseTools::WaitFrame(host);
    const Platform::Promise fixed = PromiseTools::WaitFixedUpdate(host);  // no fixed steps run now
    Frames();
    EXPECT_TRUE(one.IsResolved());
    EXPECT_TRUE(fixed.IsResolved());
    EXPECT_TRUE(two.IsPending());
    Frames();
    EXPECT_TRUE(two.IsResolved());
}

TEST_F(PromiseToolsFixture, WaitUntilResolvesAtOnceOrAtTheFrameCheckAfterTheConditionHolds)
{
    EXPECT_TRUE(PromiseTools::WaitUntil(host, [] { return true; }).IsResolved());
    bool ready = false;
    // The condition holds a reference to the local flag, which must outlive the wait, as it is
    // read again at later frame checks.
    const Platform::Promise later = PromiseTools::WaitUntil(host, [&ready] { return ready; });
    Frames(3);
    EXPECT_TRUE(later.IsPending());
    ready = true;
    Frames();
    EXPECT_TRUE(later.IsResolved());
}

TEST_F(PromiseToolsFixture, AStoppedHostRejectsItsWaitInsteadOfLeavingItHanging)
{
    const Platform::Promise waiting = PromiseTools::WaitFrames(host, 5);
    // Switching the host off rejects the wait within this call, not at the next frame.
    host->GetSceneObject().SetActive(false);
    EXPECT_TRUE(waiting.IsRejected());
    EXPECT_TRUE(PromiseTools::WaitFrames(host, 1).IsRejected());  // an inactive host runs nothing

    host->GetSceneObject().SetActive(true);
    const Platform::Promise gate = PromiseTools::Duration(0.1f, true);
    const Platform::Promise chained = Promises::WaitFrames(gate, host, 1);
    // The gate is still pending here, so the chained frame wait has not begun. When the gate
    // resolves after its 0.1 s, the chain must notice that the host is gone and reject instead of
    // using it.
    runtime.DestroyImmediate(host->GetSceneObject());
    ASSERT_TRUE(FramesUntil([&] { return !chained.IsPending(); }));
    EXPECT_EQ(chained.RejectionReason(), "Host stopped");
}

// Takes plain pointers because a coroutine copies its parameters into its own frame, while a
// lambda's captures would stay in the closure object. What the pointers refer to, here members of
// the fixture, must outlive the routine.
Platform::Routine TwoFrameStep(std::vector<std::string>* trace, const Platform::Clock* clock)
{
    trace->push_back("routine start@" + std::to_string(clock->FrameCount()));
    co_await Platform::NextFrame{};
    co_await Platform::NextFrame{};
    trace->push_back("routine end@" + std::to_string(clock->FrameCount()));
}

TEST_F(PromiseToolsFixture, AChainOfAnimationsWaitsAndRoutinesResolvesInOrder)
{
    auto& panel = MakeElement("Panel").AddComponent<UiScaleAnimationView>();
    auto& button = MakeElement("Button").AddComponent<UiScaleAnimationView>();
    panel.Rewind(false);
    button.Rewind(false);

    // The variable is reassigned at each step, so it stands for the last link so far, and waiting
    // on it waits for the whole chain. A helper given the chain starts its own wait only once that
    // promise has resolved.
    Platform::Promise chain = panel.Play(false, true).Then([this] { Mark("panel shown"); });
    chain = Promises::Duration(chain, 0.5f, true).Then([this] { Mark("half a second"); });
    chain = Promises::WaitFrames(chain, host, 2).Then([this] { Mark("two frames"); });
    chain = Promises::ThenRoutine(chain, [this] { return TwoFrameStep(&trace, &runtime.GetClock()); }, host);
    // The continuation returns a promise, so the chain holds until the button's play settles; the
    // mark after it is made at frame 43, not at 38 when the play begins.
    chain = chain.Then([&button] { return button.Play(false, true); }).Then([this] { Mark("button shown"); });
    ASSERT_TRUE(FramesUntil([&] { return !chain.IsPending(); }));
    EXPECT_TRUE(chain.IsResolved());

    // The panel finishes in the frame where 0.08 s have passed (5); the half-second interval starts in that
    // frame's tween step and ends 30 steps later (34); the frame waits and the routine follow; the button
    // then takes five frames of its own.
    const std::vector<std::string> expected{"panel shown@5",   "half a second@34", "two frames@36",
                                            "routine start@36", "routine end@38",   "button shown@43"};
    EXPECT_EQ(trace, expected);
}

TEST_F(PromiseToolsFixture, ZeroDurationChainsToThePromiseItself)
{
    const Platform::Promise pending;
    EXPECT_EQ(Promises::Duration(pending, 0.0f, true), pending);
    // Both promises are pending, so their being unequal shows that the comparison looks at
    // identity, not at state.
    EXPECT_FALSE(Promises::Duration(pending, 0.1f, false) == pending);
}

TEST_F(PromiseToolsFixture, TweenPromisesFollowTheTweenAndAnEmptyTweenIsAnError)
{
    // Caught by hand instead of with EXPECT_THROW, because the message is checked as well as the
    // type.
    try
    {
        Tweens::GetPromise(Platform::Tween());
        FAIL() << "expected an error";
    }
    catch (const std::invalid_argument& e)
    {
        EXPECT_STREQ(e.what(), "Tween is null");
    }

    const Platform::Tween grow = Platform::TransformTweens::Scale(host->GetTransform(), 2.0f, 0.1f)
                                     .OnComplete([this] { Mark("own callback"); });
    // The promise is attached after the tween already has a completion callback. It must add to
    // that callback, not replace it, and it runs second.
    Tweens::GetPromise(grow).Then([this] { Mark("promise"); });
    Frames(6);
    EXPECT_EQ(trace, (std::vector<std::string>{"own callback@6", "promise@6"}));  // six steps of 1/60 s

    Platform::AsyncOperation load;
    const Platform::Promise loaded = AsyncOperations::GetPromise(load);
    EXPECT_TRUE(loaded.IsPending());
    // Completing the operation settles the promise within the call, so no frame is needed.
    load.Complete();
    EXPECT_TRUE(loaded.IsResolved());
}

// The promise is taken by value, so the coroutine frame keeps its own copy across the suspension;
// copies share one state, so settling the caller's handle is seen here. The awaited result is true
// for a resolve and false for a cancelled promise.
Platform::Routine WaitOn(Platform::Promise promise, std::vector<std::string>* trace, const Platform::Clock* clock)
{
    PromiseYieldInstruction wait = Promises::WaitUntilCompletion(promise);
    trace->push_back(std::string(wait.KeepWaiting() ? "waiting" : "not waiting") + "@" + std::to_string(clock->FrameCount()));
    const bool resolved = co_await wait;
    trace->push_back(std::string(resolved ? "resumed" : "rejected") + "@" + std::to_string(clock->FrameCount()));
}

TEST_F(PromiseToolsFixture, ARoutineWaitingOnCompletionResumesAtTheFrameCheckAfterTheResolve)
{
    const Platform::Promise gate;
    const Platform::Promise cancelled;
    host->StartRoutine(WaitOn(gate, &trace, &runtime.GetClock()));
    host->StartRoutine(WaitOn(cancelled, &trace, &runtime.GetClock()));
    Frames(3);
    // Settling does not resume the routines by itself: the trace still holds only the two entries
    // written at frame 0, when the routines ran up to their wait. Both resume at the check in
    // frame 4, in the order they were started.
    gate.Resolve();
    cancelled.Cancel();
    EXPECT_EQ(trace.size(), 2u);
    Frames();
    EXPECT_EQ(trace, (std::vector<std::string>{"waiting@0", "waiting@0", "resumed@4", "rejected@4"}));
}

}  // namespace
}  // namespace Kitloom::Assembly::Tools
