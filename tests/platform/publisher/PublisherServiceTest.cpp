/*
 * Exercises the shared base of all publishers through a recording one whose events and
 * availability the tests set by hand. Listeners are registered under an owner's address, which is
 * also the key for removing them, and the tests check when they are called and that an exception
 * from one is logged and goes no further. Routines started through the service run on the
 * runtime's frames and real time, and end with the service.
 */
#include "platform/publisher/PublisherService.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/publisher/RecordingPublisher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

// The behaviour the base service guarantees whatever the implementation: the start-up event, guarding,
// one close per interstitial, the listeners and the routine runner.
namespace Platform
{
namespace
{
struct PublisherFixture : ::testing::Test
{
    // Declared first so that it outlives the publisher, whose routines run on it.
    Runtime runtime;
    RecordingPublisher publisher;
    std::vector<std::string> trace;
};

TEST_F(PublisherFixture, InitFinishedReachesEarlyListenersOnceAndLateOnesAtOnce)
{
    int early = 0;
    publisher.AddInitFinishedListener(this, [&](const PublisherInitResult&) { ++early; });
    publisher.FireInitFinishedAfterFrames(2);
    runtime.RunFrame();
    // One of the two frames has passed. The next two include a spare one, so the test does not
    // depend on the exact frame.
    EXPECT_EQ(early, 0);
    EXPECT_FALSE(publisher.HasInitFinished());
    runtime.RunFrames(2);
    EXPECT_EQ(early, 1);
    EXPECT_TRUE(publisher.HasInitFinished());

    bool late = false;
    publisher.AddInitFinishedListener(&late, [&](const PublisherInitResult& result) {
        late = result.IsSuccess;
        publisher.RemoveInitFinishedListener(&late);  // as the installers do, from inside the handler
    });
    EXPECT_TRUE(late);  // during the registration itself
    // The early listener was not removed by hand, so a count of 0 shows that firing empties the
    // list as well.
    EXPECT_EQ(publisher.InitFinishedListenerCount(), 0u);
    // Firing again must be harmless: the early listener stays at one call.
    publisher.FireInitFinished();
    runtime.RunFrames(3);
    EXPECT_EQ(early, 1);
}

TEST_F(PublisherFixture, ARemovedListenerIsNotCalled)
{
    int calls = 0;
    publisher.AddInitFinishedListener(this, [&](const PublisherInitResult&) { ++calls; });
    publisher.RemoveInitFinishedListener(this);
    publisher.FireInitFinished();
    EXPECT_EQ(calls, 0);
}

TEST_F(PublisherFixture, EveryGameCallbackIsGuarded)
{
    LogCapture capture;
    const auto boom = [](const char* what) { throw std::runtime_error(what); };
    publisher.AddInitFinishedListener(this, [&](const PublisherInitResult&) { boom("init"); });
    // Registered after the throwing listener to show that each is guarded by itself; one guard
    // around the whole loop would skip it.
    publisher.AddInitFinishedListener(&trace, [&](const PublisherInitResult&) { trace.push_back("init after a throwing one"); });
    publisher.AddRewardedVideoLoadedListener(this, [&](bool) { boom("loaded"); });
    publisher.AddGameFinishedListener(this, [&](const GameFinishedEvent&) { boom("finished"); });
    // Both adverts are made available first, so that the requests below really show them.
    publisher.SetRewardedVideoAvailable(true);
    publisher.SetInterstitialAvailable(true);

    EXPECT_NO_THROW(publisher.FireInitFinished());
    EXPECT_NO_THROW(publisher.SetRewardedVideoAvailable(true));
    EXPECT_NO_THROW(publisher.ShowRewardedVideo("FreeUpgrade", [&](bool) { boom("rewarded"); }));
    EXPECT_NO_THROW(publisher.ShowInterstitial([&] { boom("interstitial"); }));
    EXPECT_NO_THROW(publisher.RequestAppUpdateStatus([&](const AppUpdateStatus&) { boom("status"); }));
    EXPECT_NO_THROW(publisher.SendGameFinished({.Level = "3"}));
    // Not derived from std::exception, so there is no message to quote; the log says "unknown
    // exception" instead.
    EXPECT_NO_THROW(publisher.ShowRewardedVideo("Retry", [](bool) { throw 42; }));

    EXPECT_EQ(trace, std::vector<std::string>{"init after a throwing one"});
    for (const char* what : {"init", "loaded", "rewarded", "interstitial", "status", "finished", "unknown exception"})
        EXPECT_TRUE(capture.Contains(LogLevel::Error, what)) << what;
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "[Publisher] Exception in the rewarded-video completion callback: rewarded"));
}

// An implementation that reports the close twice, as some advert layers do (closed, then dismissed).
class DoubleClosingPublisher final : public RecordingPublisher
{
protected:
    // Reports once during the request and again a frame later. Both calls go through the callback
    // the base hands over, so that is where the second one has to be stopped.
    void OnShowInterstitial(std::function<void()> onClosed) override
    {
        onClosed();
        CallNextFrame(onClosed);
    }
};

TEST(PublisherService, AnInterstitialCloseReachesTheGameExactlyOnce)
{
    Runtime runtime;
    DoubleClosingPublisher publisher;
    int closes = 0;
    publisher.ShowInterstitial([&] { ++closes; });
    // Enough frames for the second report to arrive before the count is checked.
    runtime.RunFrames(3);
    EXPECT_EQ(closes, 1);
}

TEST_F(PublisherFixture, GameFinishedListenersHearAfterTheGameIsCounted)
{
    // Starting from 4, the handler must already see 5 for level 7. The game after it is counted
    // too although nobody listens any more, which gives 6.
    publisher.SetGameCount(4);
    publisher.AddGameFinishedListener(this, [&](const GameFinishedEvent& event) {
        trace.push_back(event.Level + " at count " + std::to_string(publisher.GameCount()));
    });
    publisher.SendGameFinished({.IsLevelComplete = true, .Score = 1200, .Level = "7"});
    publisher.RemoveGameFinishedListener(this);
    publisher.SendGameFinished({.Level = "8"});
    EXPECT_EQ(trace, std::vector<std::string>{"7 at count 5"});
    EXPECT_EQ(publisher.GameCount(), 6);
}

TEST_F(PublisherFixture, AHandlerMayRemoveAnotherWhileTheNotificationIsRaised)
{
    int second = 0;
    // Registered first, so it removes the other listener before its turn in the very same
    // notification.
    publisher.AddRewardedVideoLoadedListener(this, [&](bool) { publisher.RemoveRewardedVideoLoadedListener(&second); });
    publisher.AddRewardedVideoLoadedListener(&second, [&](bool) { ++second; });
    publisher.SetRewardedVideoAvailable(true);
    publisher.SetRewardedVideoAvailable(false);
    EXPECT_EQ(second, 0);
}

// Holds the trace by reference, so the vector must outlive the routine. Its three steps tell the
// immediate start, a frame wait and a real-time wait apart.
Routine Ticker(std::vector<std::string>& trace)
{
    trace.push_back("first step");
    co_await NextFrame{};
    trace.push_back("next frame");
    co_await WaitRealSeconds(1.0);
    trace.push_back("one real second");
}

TEST_F(PublisherFixture, RunnerRunsTheFirstStepAtOnceAndKeepsGoingWhilePlayIsStopped)
{
    const RoutineHandle handle = publisher.StartRoutine(Ticker(trace));
    EXPECT_EQ(trace, std::vector<std::string>{"first step"});
    EXPECT_TRUE(publisher.IsRoutineRunning(handle));
    runtime.GetClock().SetTimeScale(0.0f);
    // One frame for the first wait, 60 for the real second and one to spare, all with play
    // stopped.
    runtime.RunFrames(62);
    EXPECT_EQ(trace, (std::vector<std::string>{"first step", "next frame", "one real second"}));
    EXPECT_FALSE(publisher.IsRoutineRunning(handle));

    const RoutineHandle stopped = publisher.StartRoutine(Ticker(trace));
    publisher.StopRoutine(stopped);
    runtime.RunFrames(70);
    // Three entries from the finished routine plus the first step of the stopped one. 70 frames
    // would have been enough for the rest.
    EXPECT_EQ(trace.size(), 4u);
}

TEST(PublisherService, DestroyingTheServiceStopsItsRoutines)
{
    Runtime runtime;
    std::vector<std::string> trace;
    RoutineHandle handle;
    {
        // The inner scope ends the service while its routine is waiting for the next frame. The
        // trace is declared outside because it is examined afterwards.
        RecordingPublisher publisher;
        handle = publisher.StartRoutine(Ticker(trace));
    }
    runtime.RunFrames(70);
    EXPECT_EQ(trace, std::vector<std::string>{"first step"});
    EXPECT_FALSE(runtime.Routines().IsRunning(handle));
}

TEST_F(PublisherFixture, DebugLinesCarryTheirTag)
{
    LogCapture capture;
    publisher.DebugLog("Health", "HP: 10 -> 8 (-2)");
    // The caller's tag takes the place of the usual "[Publisher]" in front of the message.
    EXPECT_TRUE(capture.Contains(LogLevel::Debug, "[Health] HP: 10 -> 8 (-2)"));
}

}  // namespace
}  // namespace Platform
