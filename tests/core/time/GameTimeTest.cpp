/*
 * Checks a clock component that keeps a scaled and an unscaled timestamp in Unix seconds. Both
 * start from the device clock, advance with frame time, and are anchored again after 300 seconds
 * or as soon as network time arrives. The fixture fixes the device clock and runs simulated
 * frames, so any growth between anchors comes from the frames alone. The remaining tests cover
 * elapsed-time checks, conversions and the display text.
 */
#include "src/core/time/GameTime.h"

#include "src/core/time/TimeManager.h"

#include "src/frameworks/injection/CancellationRoot.h"
#include "src/frameworks/injection/ContainerRegistry.h"
#include "src/frameworks/injection/DiContainer.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/SignalHubSelfDestroy.h"
#include "src/frameworks/signals/Signals.h"
#include "src/frameworks/signals/catalogue/AppSignals.h"

#include "platform/core/FixedWallClock.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/net/ManualReachability.h"
#include "platform/net/ScriptedTcpClient.h"

#include <gtest/gtest.h>

namespace Game::Utils
{
namespace
{

Platform::DateTime At(int year, int month, int day, int hour, int minute, int second, int millisecond = 0)
{
    return *Platform::DateTime::FromParts(year, month, day, hour, minute, second, millisecond);
}

// Dividing by a double keeps the milliseconds: 5250 ms becomes 5.25 s.
double UnixSeconds(Platform::DateTime time) { return static_cast<double>(time.UnixMilliseconds()) / 1000.0; }

struct GameTimeFixture : ::testing::Test
{
    Platform::Runtime runtime;
    // The odd 250 ms make the anchor tests fail if an anchor is cut to whole seconds.
    Platform::FixedWallClock deviceClock{At(2024, 1, 2, 3, 4, 5, 250)};
    Kestrane::SignalHub::SignalHub hub;
    Kestrane::InjectionFramework::DiContainer container;
    TimeManager timeManager;  // not started: its time is the device clock
    Platform::Scene* scene = nullptr;
    // Borrowed from the scene: the component is gone once the scene is unloaded or its object
    // destroyed.
    GameTime* gameTime = nullptr;

    void SetUp() override
    {
        Kestrane::InjectionFramework::CancellationRoot::ResetForTests();
        // The device clock must be installed before AddComponent below, because the component is
        // anchored on creation, without Inject or Init.
        runtime.SetService<Platform::WallClock>(&deviceClock);
        container.RegisterInstance(Kestrane::InjectionFramework::ContainerRegistry(hub));
        container.RegisterInstance(Kestrane::InjectionFramework::ContainerRegistry(timeManager));
        container.Inject(&timeManager);
        runtime.Scenes().RegisterScene("S", [](Platform::Scene&) {});
        scene = &runtime.Scenes().LoadScene("S");
        gameTime = &scene->CreateObject("ProjectInstaller").AddComponent<GameTime>();
    }
    void TearDown() override
    {
        runtime.Scenes().UnloadAll();
        Kestrane::InjectionFramework::CancellationRoot::ResetForTests();
    }
};

TEST_F(GameTimeFixture, CreationAnchorsBothClocksToTheDeviceClock)
{
    EXPECT_DOUBLE_EQ(gameTime->Timestamp(), UnixSeconds(deviceClock.UtcNow()));
    EXPECT_DOUBLE_EQ(gameTime->UnscaledTimestamp(), UnixSeconds(deviceClock.UtcNow()));
}

TEST_F(GameTimeFixture, TheClocksFollowScaledAndRealFrameTime)
{
    const double start = gameTime->Timestamp();
    // Sixty frames make one second of frame time.
    runtime.RunFrames(60);
    EXPECT_NEAR(gameTime->Timestamp() - start, 1.0, 1e-4);
    EXPECT_NEAR(gameTime->UnscaledTimestamp() - start, 1.0, 1e-4);

    // At scale zero the scaled clock stands at 1 s while the unscaled one goes on to 2 s.
    runtime.GetClock().SetTimeScale(0.0f);
    runtime.RunFrames(60);
    EXPECT_NEAR(gameTime->Timestamp() - start, 1.0, 1e-3);
    EXPECT_NEAR(gameTime->UnscaledTimestamp() - start, 2.0, 1e-3);
}

TEST_F(GameTimeFixture, AfterThreeHundredSecondsBothClocksReanchor)
{
    runtime.GetClock().SetTimeScale(0.0f);  // paused: game time would otherwise lag for good
    const double paused = gameTime->Timestamp();
    // 299 * 60 frames stop one second short of the 300 at which the clocks are anchored again, so
    // the scaled time must still be the paused value.
    runtime.RunFrames(299 * 60);
    EXPECT_DOUBLE_EQ(gameTime->Timestamp(), paused);
    // This is 354.75 s after the starting time, so an anchored clock can't be mistaken for one
    // that only added up about 300 s of frames.
    const Platform::DateTime later = At(2024, 1, 2, 3, 10, 0);
    deviceClock.SetUtcNow(later);

    int frames = 0;
    // The comma counts each check before the comparison. With the scaled clock paused, only a new
    // anchor can change Timestamp; it is due after about 60 more frames, and the tolerance of 2
    // allows for rounding in the summed frame times.
    ASSERT_TRUE(runtime.RunUntil([&] { return ++frames, gameTime->Timestamp() != paused; }, 2 * 60));
    EXPECT_NEAR(frames, 60, 2);
    EXPECT_DOUBLE_EQ(gameTime->Timestamp(), UnixSeconds(later));
    EXPECT_DOUBLE_EQ(gameTime->UnscaledTimestamp(), UnixSeconds(later));
}

TEST_F(GameTimeFixture, NetworkTimeReanchorsAtOnce)
{
    Platform::ManualReachability reachability(true);
    Platform::ScriptedTcpClient tcp(runtime);
    runtime.SetService<Platform::Reachability>(&reachability);
    runtime.SetService<Platform::TcpClient>(&tcp);
    tcp.ScriptReply("\n60135 23-05-14 10:20:30 50 0 0 706.4 UTC(NIST) * \n");
    // GameTime has to be listening before the time manager starts, or it could miss the signal
    // that network time has arrived. The scripted reply lies in 2023, before the device clock's
    // 2024, so the timestamps also have to move backwards.
    container.Inject(gameTime);
    gameTime->Init();
    timeManager.Init();

    ASSERT_TRUE(runtime.RunUntil([&] { return timeManager.IsCached(); }, 60));
    const double trusted = UnixSeconds(At(2023, 5, 14, 10, 20, 30));
    EXPECT_DOUBLE_EQ(gameTime->Timestamp(), trusted);
    EXPECT_DOUBLE_EQ(gameTime->UnscaledTimestamp(), trusted);
}

TEST_F(GameTimeFixture, ADestroyedClockHearsNoMoreSignals)
{
    container.Inject(gameTime);
    gameTime->Init();
    // Kept as a bare address to look up records, since the component itself is gone after
    // DestroyImmediate.
    const void* owner = gameTime;
    EXPECT_EQ(Kestrane::SignalHub::Signals::SelfDestroyingSignalHub().RecordCount(owner), 1u);
    runtime.DestroyImmediate(gameTime->GetSceneObject());
    EXPECT_EQ(Kestrane::SignalHub::Signals::SelfDestroyingSignalHub().RecordCount(owner), 0u);
    // Dispatching after the destruction would call into the dead component if its listener were
    // still registered.
    hub.Get<Signals::OnGetTimeFromServerSignal>().Dispatch();
}

TEST_F(GameTimeFixture, ElapsedTimeConversions)
{
    const double now = gameTime->UnscaledTimestamp();
    // Part units are dropped: 359 s are 5 whole minutes, and 7199 s, one short of two hours, count
    // as 1 hour.
    EXPECT_EQ(gameTime->SecondsSince(now - 359.9), 359);
    EXPECT_EQ(gameTime->MinutesSince(now - 359.0), 5);
    EXPECT_EQ(gameTime->HoursSince(now - 7199.0), 1);
    EXPECT_EQ(gameTime->SecondsSince(now + 59.9), -59);  // toward zero, also into the future
    EXPECT_EQ(gameTime->MinutesSince(now + 59.9), 0);
    // These return absolute timestamps on the unscaled clock, not durations: 3 minutes add 180 s
    // to now.
    EXPECT_DOUBLE_EQ(gameTime->GetMinutesFromNow(3), now + 180.0);
    EXPECT_DOUBLE_EQ(gameTime->GetHoursFromNow(2), now + 7200.0);
}

TEST_F(GameTimeFixture, AtLeastSoLongSinceCountsATimeAheadOfNowAsPassed)
{
    const double now = gameTime->UnscaledTimestamp();
    struct Case
    {
        double SecondsAgo;  // negative: ahead of now, as after network time moved the clock back
        double Needed;
        bool Passed;
    };
    // The limit is inclusive and not rounded: 300.0 passes, 299.5 does not. A start time ahead of
    // now passes even at half a second, so a clock moved back can't keep a wait going until it
    // catches up.
    const Case cases[] = {
        {299.5, 300.0, false}, {300.0, 300.0, true}, {86400.0, 300.0, true},
        {0.0, 0.0, true},      {0.0, 1.0, false},    {-0.5, 300.0, true},
        {-86400.0, 300.0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gameTime->HasSecondsPassedSince(now - c.SecondsAgo, c.Needed), c.Passed) << c.SecondsAgo << " " << c.Needed;
}

TEST(GameTime, DisplayTime)
{
    struct Case
    {
        double Seconds;
        bool ShowSeconds;
        const char* Expected;
    };
    // 3725 s are 1 h, 2 min and 5 s. 90061 s are a day plus 01:01:01, shown as 01:01 without
    // seconds. 59.9 is cut to 59, not rounded up to a minute, and 360000 s are 100 hours, or 4
    // days and the 4 hours shown.
    const Case cases[] = {
        {3725.0, true, "01:02:05"},
        {90061.0, false, "01:01"},
        {0.0, true, "00:00:00"},
        {59.9, true, "00:00:59"},
        {86399.0, true, "23:59:59"},
        {360000.0, true, "04:00:00"},  // whole days are dropped
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameTime::GetDisplayTime(c.Seconds, c.ShowSeconds), c.Expected) << c.Seconds;
}

}  // namespace
}  // namespace Game::Utils
