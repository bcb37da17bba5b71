/*
 * Exercises promises on their own, without a clock or frames, so callbacks run directly inside the
 * call that settles the promise. Copies of a promise share one state, which lets a test keep a
 * handle, give another to a chain and settle it later. The tests follow an outcome down such
 * chains through Then, Catch and Finally, including steps that return promises of their own or
 * throw.
 */
#include "platform/tween/Promise.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Platform
{
namespace
{

TEST(Promise, SettlesAtMostOnce)
{
    Promise promise;
    EXPECT_TRUE(promise.IsPending());
    promise.Resolve();
    // The first outcome wins, so this late rejection changes nothing and the reason stays empty.
    promise.Reject("late");
    promise.Resolve();
    EXPECT_TRUE(promise.IsResolved());
    EXPECT_EQ(promise.RejectionReason(), "");

    Promise rejected;
    rejected.Cancel();
    rejected.Resolve();
    EXPECT_TRUE(rejected.IsRejected());
    EXPECT_EQ(rejected.RejectionReason(), "Cancelled");
}

TEST(Promise, ChainedCallbacksRunOnResolveInOrderOrAtOnceWhenAlreadyResolved)
{
    std::vector<std::string> trace;
    Promise promise;
    promise.Then([&] { trace.push_back("first"); });
    // Both callbacks hang on the same promise instead of on each other, so this tests registration
    // order.
    promise.Then([&] { trace.push_back("second"); });
    EXPECT_TRUE(trace.empty());
    promise.Resolve();
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "second"}));
    promise.Then([&] { trace.push_back("late"); });
    EXPECT_EQ(trace.back(), "late");
}

TEST(Promise, ACallbackReturningAPromiseYieldsAPromiseThatFollowsIt)
{
    std::vector<std::string> trace;
    Promise start;
    Promise inner;
    // The second Then follows the promise returned by the first step, so "show button" has to wait
    // for inner and not just for start.
    Promise chained = start.Then([&] {
                               trace.push_back("show panel");
                               return inner;
                           })
                          .Then([&] { trace.push_back("show button"); });
    start.Resolve();
    EXPECT_EQ(trace, std::vector<std::string>{"show panel"});
    EXPECT_TRUE(chained.IsPending());
    inner.Resolve();
    EXPECT_EQ(trace, (std::vector<std::string>{"show panel", "show button"}));
    EXPECT_TRUE(chained.IsResolved());
}

TEST(Promise, ARejectionSkipsTheStepsAfterItUntilACatchRecovers)
{
    std::vector<std::string> trace;
    Promise start;
    // The rejection passes over the first Then. Catch turns it back into a resolution, which is
    // why the steps after it run.
    Promise end = start.Then([&] { trace.push_back("skipped"); })
                      .Catch([&](const std::string& reason) { trace.push_back("caught " + reason); })
                      .Then([&] { trace.push_back("after"); })
                      .Finally([&] { trace.push_back("finally"); });
    start.Reject("Host stopped");
    EXPECT_EQ(trace, (std::vector<std::string>{"caught Host stopped", "after", "finally"}));
    EXPECT_TRUE(end.IsResolved());
}

TEST(Promise, FinallyRunsEitherWayAndPassesTheOutcomeOn)
{
    int runs = 0;
    Promise failed = Promise::Rejected("gone").Finally([&] { ++runs; });
    Promise done = Promise::Resolved().Finally([&] { ++runs; });
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(failed.RejectionReason(), "gone");
    EXPECT_TRUE(done.IsResolved());
    // Catch is passed over on a resolved promise, so the counter stays at 2.
    EXPECT_TRUE(Promise::Resolved().Catch([&] { ++runs; }).IsResolved());
    EXPECT_EQ(runs, 2);
}

TEST(Promise, AThrowingCallbackIsLoggedAndRejectsItsStep)
{
    LogCapture log;
    std::string reason;
    // The exception stops at the step that threw and becomes its rejection reason; it doesn't
    // reach the caller.
    Promise::Resolved().Then([] { throw std::runtime_error("broken view"); }).Catch([&](const std::string& r) {
        reason = r;
    });
    EXPECT_EQ(reason, "broken view");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Exception in a promise callback: broken view"));
}

TEST(Promise, AllResolvesWhenEveryOneDoesAndRejectsOnTheFirstRejection)
{
    Promise a;
    Promise b;
    Promise all = Promise::All({a, b});
    a.Resolve();
    EXPECT_TRUE(all.IsPending());
    b.Resolve();
    EXPECT_TRUE(all.IsResolved());

    Promise c;
    // The promise c is never settled, so a single rejection is enough to settle the whole.
    Promise failing = Promise::All({c, Promise::Rejected("no ad")});
    EXPECT_EQ(failing.RejectionReason(), "no ad");
    EXPECT_TRUE(Promise::All({}).IsResolved());
}

TEST(Promise, ACallbackMayDropTheLastCopyOfThePromiseItRunsFrom)
{
    auto held = std::make_unique<Promise>();
    bool ran = false;
    held->Then([&] {
        // Destroys the Promise whose Resolve is still running, along with the last outside handle
        // to its state. Resolve has to keep that state, and the callback stored in it, alive until
        // the callback returns; the next line still uses the captures.
        held.reset();
        ran = true;
    });
    held->Resolve();
    EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace Platform
