/*
 * Runs TimeManager frame by frame against scripted TCP and HTTP clients, a fixed device clock and
 * a reachability switch, and checks who is asked, when, and which time comes out. An attempt asks
 * the daytime server first and a web endpoint after it; the loop ends at the first usable answer,
 * at a cancel or after ten failures. Until an answer is cached, the device clock's time is handed
 * out. The remaining tests feed the two static parsers with good and bad text and load
 * NetworkTimeSettings from the shipped asset and from registered JSON.
 */
#include "src/core/time/TimeManager.h"

#include "src/core/time/NetworkTimeSettings.h"

#include "src/frameworks/injection/CancellationRoot.h"
#include "src/frameworks/injection/ContainerRegistry.h"
#include "src/frameworks/injection/DiContainer.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/AppSignals.h"

#include "platform/core/FixedWallClock.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/net/ManualReachability.h"
#include "platform/net/ScriptedHttpClient.h"
#include "platform/net/ScriptedTcpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game::Utils
{
namespace
{

using Kestrane::InjectionFramework::CancellationRoot;

Platform::DateTime At(int year, int month, int day, int hour, int minute, int second)
{
    return *Platform::DateTime::FromParts(year, month, day, hour, minute, second);
}

// The parser reads date and time from fixed columns behind the leading line feed. The number
// before them does not affect the result: 60135 here and 60000 in the table of replies both give
// 14 May 2023.
const char* const DaytimeReply = "\n60135 23-05-14 10:20:30 50 0 0 706.4 UTC(NIST) * \n";
const char* const HttpDate = "Sun, 14 May 2023 10:20:30 GMT";

// Members are destroyed in reverse order of declaration, and the scripted clients are built on
// runtime, so they must stay below it.
struct TimeManagerFixture : ::testing::Test
{
    Platform::Runtime runtime;
    Platform::FixedWallClock deviceClock{At(2024, 1, 2, 3, 4, 5)};
    Platform::ManualReachability reachability{true};
    Platform::ScriptedTcpClient tcp{runtime};
    Platform::ScriptedHttpClient http{runtime};
    Kestrane::SignalHub::SignalHub hub;
    Kestrane::InjectionFramework::DiContainer container;
    Platform::LogCapture log;
    int signalCount = 0;
    std::unique_ptr<TimeManager> timeManager;  // last: goes before the clients it asked

    void SetUp() override
    {
        // The cancellation root outlives a single test, so a cancel left over from an earlier one
        // would stop this loop.
        CancellationRoot::ResetForTests();
        runtime.SetService<Platform::WallClock>(&deviceClock);
        runtime.SetService<Platform::Reachability>(&reachability);
        runtime.SetService<Platform::TcpClient>(&tcp);
        runtime.SetService<Platform::HttpClient>(&http);
        runtime.GetResources().RegisterText(
            "NetworkTimeSettings", R"({"NistServer":"daytime.test","TimeServers":["https://first.test/","https://second.test/"]})");
        // The registry must be in the container before Inject, which is how the manager gets the
        // hub. Init is left to each test.
        container.RegisterInstance(Kestrane::InjectionFramework::ContainerRegistry(hub));
        hub.Get<Signals::OnGetTimeFromServerSignal>().AddListener(this, [this] { ++signalCount; });
        timeManager = std::make_unique<TimeManager>();
        container.Inject(timeManager.get());
    }
    void TearDown() override
    {
        timeManager.reset();
        hub.RemoveAllListeners(this);
        CancellationRoot::ResetForTests();
    }
    // Converts at 60 frames a second, rounding to the nearest frame: 5.2 s gives 312 frames, 0.5 s
    // gives 30.
    void RunSeconds(double seconds) { runtime.RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }
    std::vector<std::string> WebRequests() const
    {
        std::vector<std::string> urls;
        for (const Platform::HttpRequest& request : http.Requests())
            urls.push_back(request.Url);
        return urls;
    }
};

TEST_F(TimeManagerFixture, TheDaytimeServerAnswersFirst)
{
    tcp.ScriptReply(DaytimeReply, 3);
    timeManager->Init();
    EXPECT_EQ(timeManager->DateTime(), deviceClock.UtcNow());

    ASSERT_TRUE(runtime.RunUntil([&] { return timeManager->IsCached(); }, 60));
    EXPECT_EQ(timeManager->DateTime(), At(2023, 5, 14, 10, 20, 30));
    ASSERT_EQ(tcp.Requests().size(), 1u);
    EXPECT_EQ(tcp.Requests()[0].Host, "daytime.test");
    EXPECT_EQ(tcp.Requests()[0].Port, 13);
    // Bounded in time and size: a hostile or broken server cannot hold a worker or fill memory.
    EXPECT_EQ(tcp.Requests()[0].MaxReplyBytes, 1024u);
    EXPECT_GT(tcp.Requests()[0].ConnectTimeout.count(), 0);
    EXPECT_LE(tcp.Requests()[0].ConnectTimeout, std::chrono::milliseconds(5000));
    EXPECT_GT(tcp.Requests()[0].ReadTimeout.count(), 0);
    EXPECT_LE(tcp.Requests()[0].ReadTimeout, std::chrono::milliseconds(5000));
    EXPECT_TRUE(http.Requests().empty());
    EXPECT_EQ(signalCount, 1);

    // At about six seconds an attempt, 30 s would hold several more; counts that stay at 1 show
    // that success ends the loop.
    RunSeconds(30);
    EXPECT_EQ(tcp.Requests().size(), 1u);
    EXPECT_EQ(signalCount, 1);
    EXPECT_TRUE(log.Lines().empty());
}

// The time handed out is the server's answer plus the real time passed since. Changing the device
// clock, or removing it, must not shift it.
TEST_F(TimeManagerFixture, NetworkTimeRunsOnWithRealTimeNotWithTheDeviceClock)
{
    tcp.ScriptReply(DaytimeReply);
    timeManager->Init();
    ASSERT_TRUE(runtime.RunUntil([&] { return timeManager->IsCached(); }, 60));
    const Platform::DateTime answer = At(2023, 5, 14, 10, 20, 30);
    ASSERT_EQ(timeManager->DateTime(), answer);

    deviceClock.AdvanceSeconds(-86400.0);  // the player turns the phone's clock back a day
    runtime.GetClock().AdvanceRealTime(90.5);
    EXPECT_EQ(timeManager->DateTime().MillisecondsSince(answer), 90500);
    runtime.SetService<Platform::WallClock>(nullptr);  // no longer consulted at all
    runtime.RunFrames(60);
    // Sixty frames add one second to the 90.5 s, hence 91500 ms; the 1 ms tolerance takes up
    // rounding of the frame steps.
    EXPECT_NEAR(static_cast<double>(timeManager->DateTime().MillisecondsSince(answer)), 91500.0, 1.0);
}

TEST_F(TimeManagerFixture, AFailedDaytimeRequestFallsBackToTheSecondWebEndpointAfterASecond)
{
    tcp.ScriptFailure("connection refused");
    http.ScriptHeaders({{"Date", HttpDate}});
    timeManager->Init();

    // Both conditions are needed: nothing is pending before the first request either, so the
    // pending count alone would hold too early.
    ASSERT_TRUE(runtime.RunUntil([&] { return tcp.PendingCount() == 0 && !tcp.Requests().empty(); }, 10));
    // 55 frames are about 0.92 s. With the 20 allowed next, the answer must come within 75 frames,
    // or 1.25 s, which brackets the one-second pause.
    runtime.RunFrames(55);  // less than a second after the daytime reply
    EXPECT_TRUE(http.Requests().empty());
    ASSERT_TRUE(runtime.RunUntil([&] { return timeManager->IsCached(); }, 20));

    EXPECT_EQ(WebRequests(), std::vector<std::string>{"https://second.test/"});
    EXPECT_EQ(timeManager->DateTime(), At(2023, 5, 14, 10, 20, 30));
    EXPECT_EQ(signalCount, 1);
    const Platform::HttpRequest& request = http.Requests()[0];
    EXPECT_LE(request.MaxBodyBytes, 64u * 1024u);
    EXPECT_GT(request.ConnectTimeout.count(), 0);
    EXPECT_LE(request.Timeout, std::chrono::milliseconds(10000));
}

// Each failed attempt asks both sources once, and the web endpoints alternate. The 6.2 s allowed
// per attempt covers its pauses and its requests.
TEST_F(TimeManagerFixture, TenFailedAttemptsLeaveTheDeviceClockForTheRun)
{
    timeManager->Init();  // unscripted clients fail every request
    RunSeconds(10 * 6.2);
    EXPECT_EQ(tcp.Requests().size(), 10u);
    EXPECT_EQ(WebRequests(), (std::vector<std::string>{"https://second.test/", "https://first.test/", "https://second.test/",
                                                       "https://first.test/", "https://second.test/", "https://first.test/",
                                                       "https://second.test/", "https://first.test/", "https://second.test/",
                                                       "https://first.test/"}));

    // A good reply is scripted only now, so an eleventh attempt would take it and show up as a
    // cached time.
    tcp.ScriptReply(DaytimeReply);
    RunSeconds(60);
    EXPECT_EQ(tcp.Requests().size(), 10u);
    EXPECT_FALSE(timeManager->IsCached());
    EXPECT_EQ(timeManager->DateTime(), deviceClock.UtcNow());
    EXPECT_EQ(signalCount, 0);
    EXPECT_TRUE(log.Lines().empty());  // giving up is quiet
}

TEST_F(TimeManagerFixture, OfflineAttemptsWaitWithoutCountingAsFailures)
{
    reachability.SetReachable(false);
    timeManager->Init();
    RunSeconds(120);  // long enough for ten failed attempts, had they counted
    EXPECT_TRUE(tcp.Requests().empty());
    EXPECT_EQ(timeManager->DateTime(), deviceClock.UtcNow());

    reachability.SetReachable(true);
    RunSeconds(5.2);
    EXPECT_EQ(tcp.Requests().size(), 1u);  // online again: the next attempt asks the daytime server
    // Allows 6.2 s for each of the nine remaining attempts, plus a margin. Ten requests in all
    // prove that the two offline minutes used up no attempt.
    RunSeconds(9 * 6.2 + 5);
    EXPECT_EQ(tcp.Requests().size(), 10u);
}

TEST_F(TimeManagerFixture, CancellationWhileAReplyIsOnItsWayStopsTheLoop)
{
    tcp.ScriptReply(DaytimeReply, 30);
    timeManager->Init();
    runtime.RunFrames(5);
    CancellationRoot::Cancel();
    RunSeconds(30);

    EXPECT_EQ(tcp.PendingCount(), 0u);  // the reply did arrive, and was not taken
    EXPECT_FALSE(timeManager->IsCached());
    EXPECT_EQ(signalCount, 0);
    EXPECT_EQ(tcp.Requests().size(), 1u);
    EXPECT_TRUE(http.Requests().empty());
}

// Each wait of the loop, with the quit coming in the middle of it: the loop ends then, not when the wait
// would have, so nothing is asked after the quit and the routine is gone at once.
TEST_F(TimeManagerFixture, CancellationEndsEveryWaitAtOnce)
{
    // With no connection, 2 s falls in the offline wait. Online, 0.5 s falls in the one-second
    // pause before the web request, and 3 s falls after that request, in the pause that follows a
    // failed attempt.
    struct Case
    {
        const char* Name;
        bool IsReachable;
        double CancelAfterSeconds;  // from the start of the loop; each lands inside one wait
        std::size_t WebRequests;    // asked before the quit
    };
    const Case cases[] = {
        {"offline wait", false, 2.0, 0},
        {"wait before the web request", true, 0.5, 0},
        {"wait after a failed attempt", true, 3.0, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // The previous case cancelled the root; without this reset the new manager's loop would
        // not get to run.
        CancellationRoot::ResetForTests();
        Platform::ScriptedTcpClient daytime{runtime};
        Platform::ScriptedHttpClient web{runtime};
        runtime.SetService<Platform::TcpClient>(&daytime);
        runtime.SetService<Platform::HttpClient>(&web);
        reachability.SetReachable(c.IsReachable);
        // Never injected, so it has no hub. The fixture's own manager is not initialised in this
        // test, so the routine counted below is this one's.
        auto manager = std::make_unique<TimeManager>();
        manager->Init();

        RunSeconds(c.CancelAfterSeconds);
        ASSERT_EQ(web.Requests().size(), c.WebRequests);
        CancellationRoot::Cancel();
        // Two frames are far shorter than what is left of each wait, so a loop that noticed the
        // cancel only afterwards would still be counted.
        runtime.RunFrames(2);
        EXPECT_EQ(runtime.Routines().RunningCount(), 0u);
        // Back online, a loop that had survived the offline wait would send a daytime request and
        // break the counts below.
        reachability.SetReachable(true);
        RunSeconds(30);
        EXPECT_EQ(web.Requests().size(), c.WebRequests);
        EXPECT_EQ(daytime.Requests().size(), c.IsReachable ? 1u : 0u);
        EXPECT_FALSE(manager->IsCached());
        // The manager goes before the clients it asked. The runtime then returns to the fixture's
        // clients, because the two local ones end with this pass.
        manager.reset();
        runtime.SetService<Platform::TcpClient>(&tcp);
        runtime.SetService<Platform::HttpClient>(&http);
    }
}

struct WebReplyFaultFixture : TimeManagerFixture, ::testing::WithParamInterface<std::vector<Platform::HttpHeader>>
{
};

// Scripted replies are used up in order: the first attempt meets the refused connection and the
// faulty web reply, the second gets the good daytime reply. If the faulty date were accepted,
// there would be only one daytime request.
TEST_P(WebReplyFaultFixture, AWebReplyWithoutAUsableDateIsAFailedAttemptAndTheLoopGoesOn)
{
    http.ScriptHeaders(GetParam());
    tcp.ScriptFailure("connection refused");
    tcp.ScriptReply(DaytimeReply);
    timeManager->Init();
    RunSeconds(40);

    EXPECT_TRUE(timeManager->IsCached());
    EXPECT_EQ(tcp.Requests().size(), 2u);  // the answer is the second attempt's daytime reply
    EXPECT_EQ(http.Requests().size(), 1u);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].Level, Platform::LogLevel::Warning);
    EXPECT_EQ(log.Lines()[0].Text.rfind("[TimeManager] ", 0), 0u);
    EXPECT_LT(log.Lines()[0].Text.size(), 200u) << "the server's text is quoted in part only";
    EXPECT_EQ(signalCount, 1);
}

// In turn: no date header, a value that is no date, a zone other than GMT, and 100000 characters
// to test the limit on the logged text.
INSTANTIATE_TEST_SUITE_P(TimeManager, WebReplyFaultFixture,
                         ::testing::Values(std::vector<Platform::HttpHeader>{{"Content-Type", "text/plain"}},
                                           std::vector<Platform::HttpHeader>{{"date", "yesterday"}},
                                           std::vector<Platform::HttpHeader>{{"Date", "Sun, 14 May 2023 10:20:30 UTC"}},
                                           std::vector<Platform::HttpHeader>{{"date", std::string(100000, 'x')}}));

TEST_F(TimeManagerFixture, TenAttemptsWhoseWebRepliesHaveNoDateEndTheLoopQuietlyButForTheirWarnings)
{
    http.SetDefaultResponse({.IsOk = true, .StatusCode = 200, .Headers = {}, .Body = {}, .Error = {}});
    timeManager->Init();
    RunSeconds(10 * 6.2 + 30);
    EXPECT_EQ(tcp.Requests().size(), 10u);
    EXPECT_EQ(http.Requests().size(), 10u);
    EXPECT_FALSE(timeManager->IsCached());
    EXPECT_EQ(log.Count("has no \"date\" header"), 10u);
}

// This manager skips container.Inject and so has no hub. The fixture's manager is not started and
// leaves the scripted reply to this one.
TEST_F(TimeManagerFixture, WithoutASignalHubTheTimeIsStillKept)
{
    TimeManager lonely;
    tcp.ScriptReply(DaytimeReply);
    lonely.Init();
    ASSERT_TRUE(runtime.RunUntil([&] { return lonely.IsCached(); }, 60));
    EXPECT_EQ(lonely.DateTime(), At(2023, 5, 14, 10, 20, 30));
    EXPECT_EQ(signalCount, 0);
}

// The first call already moves past the first entry: counted from 0, the entries returned are 1,
// 0, 1. No frame runs between the calls, so the loop cannot take a turn.
TEST_F(TimeManagerFixture, WebEndpointsAreTakenInTurnStartingWithTheSecond)
{
    timeManager->Init();
    EXPECT_EQ(timeManager->GetNextServer(), "https://second.test/");
    EXPECT_EQ(timeManager->GetNextServer(), "https://first.test/");
    EXPECT_EQ(timeManager->GetNextServer(), "https://second.test/");
}

// Counted from 0, the line feed stands at 0, the date at 7 to 14 and the time at 16 to 23. A reply
// therefore needs at least 24 characters, and what follows may be missing. The two-digit year
// turns over between 49, read as 2049, and 50, read as 1950.
TEST(TimeManager, DaytimeReplies)
{
    struct Case
    {
        const char* Reply;
        std::optional<Platform::DateTime> Expected;
    };
    // Separators must match exactly and numbers must be plain digits, so "+3" is refused. A
    // four-digit year or a missing line feed moves everything out of its columns.
    const Case cases[] = {
        {DaytimeReply, At(2023, 5, 14, 10, 20, 30)},
        {"\n60000 23-05-14 10:20:30", At(2023, 5, 14, 10, 20, 30)},
        {"\n33281 49-12-31 23:59:59 00 0 0 0.0 UTC(NIST) *", At(2049, 12, 31, 23, 59, 59)},
        {"\n33282 50-01-01 00:00:00 00 0 0 0.0 UTC(NIST) *", At(1950, 1, 1, 0, 0, 0)},
        {"\n60000 23-05-14 10:20:3", std::nullopt},  // too short
        {"\n60000 23-02-30 10:20:30", std::nullopt},  // no such day
        {"\n60000 23-13-01 10:20:30", std::nullopt},  // no such month
        {"\n60000 23-05-14 24:00:00", std::nullopt},
        {"\n60000 23/05/14 10:20:30", std::nullopt},
        {"\n60000 23-05-14T10:20:30", std::nullopt},
        {"\n60000 2023-05-14 10:20", std::nullopt},
        {"\n60000 +3-05-14 10:20:30", std::nullopt},
        {"60000 23-05-14 10:20:30 50", std::nullopt},  // no leading line feed: the clock is misplaced
        {"", std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Reply);
        EXPECT_EQ(TimeManager::ParseDaytimeReply(c.Reply), c.Expected);
    }

    // A good line followed by more than the cap allows is no daytime reply.
    std::string padded = std::string(DaytimeReply) + std::string(TimeManager::MaxDaytimeReplyBytes, ' ');
    EXPECT_FALSE(TimeManager::ParseDaytimeReply(padded).has_value());
    // Exactly the permitted length is still read, so the limit includes its own value.
    padded.resize(TimeManager::MaxDaytimeReplyBytes);
    EXPECT_EQ(TimeManager::ParseDaytimeReply(padded), At(2023, 5, 14, 10, 20, 30));
}

// One layout is accepted, that of HttpDate, with nothing after GMT, not even a blank. The weekday
// must fit the date, and the date must exist: 29 February passes for 2016, a leap year.
TEST(TimeManager, DateHeaders)
{
    struct Case
    {
        std::string Header;
        std::optional<Platform::DateTime> Expected;
    };
    const Case cases[] = {
        {HttpDate, At(2023, 5, 14, 10, 20, 30)},
        {"Mon, 29 Feb 2016 23:59:59 GMT", At(2016, 2, 29, 23, 59, 59)},
        {"Sat, 01 Jan 2000 00:00:00 GMT", At(2000, 1, 1, 0, 0, 0)},
        {"Mon, 14 May 2023 10:20:30 GMT", std::nullopt},  // the 14th was a Sunday
        {"Sun, 14 May 2023 10:20:30 UTC", std::nullopt},
        {"Sun, 14 May 2023 10:20:30 +0000", std::nullopt},
        {"Sunday, 14-May-23 10:20:30 GMT", std::nullopt},  // the obsolete long form
        {"Sun May 14 10:20:30 2023", std::nullopt},          // asctime
        {"Sun, 14 May 2023 10:20:30 GMT ", std::nullopt},
        {"sun, 14 MAY 2023 10:20:30 GMT", At(2023, 5, 14, 10, 20, 30)},  // names match in any case
        {"Sun, 4 May 2023 10:20:30 GMT", std::nullopt},
        {"Tue, 30 Feb 2023 10:20:30 GMT", std::nullopt},
        {"2023-05-14T10:20:30Z", std::nullopt},
        {"", std::nullopt},
        {std::string(HttpDate) + std::string(TimeManager::MaxDateHeaderLength, ' '), std::nullopt},
        {std::string(1 << 20, 'S'), std::nullopt},
    };
    for (const Case& c : cases)
    {
        // Keeps the case of 1048576 letters from flooding the message of a failure.
        SCOPED_TRACE(c.Header.substr(0, 40));
        EXPECT_EQ(TimeManager::ParseDateHeader(c.Header), c.Expected);
    }
}

// The shipped asset must equal the built-in defaults, so a change to the servers in one needs the
// same change in the other.
TEST(NetworkTimeSettings, TheShippedAssetNamesThreePublicServers)
{
    // Without the variable, the folder is found from this source file: three levels up from
    // tests/core/time, then content.
    const char* folder = std::getenv("ORBBURST_CONTENT_DIR");
    const std::filesystem::path content =
        folder != nullptr ? std::filesystem::path(folder) : std::filesystem::path(__FILE__).parent_path() / "../../../content";
    Platform::Runtime runtime(Platform::RuntimeOptions{.LiveRealTime = {}, .ContentRoot = content});
    Platform::LogCapture log;
    const NetworkTimeSettings settings = NetworkTimeSettings::Load();
    // Rules out the fallback, which would give the same built-in servers but log an error.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(settings.NistServer, NetworkTimeSettings{}.NistServer);
    EXPECT_EQ(settings.TimeServers, NetworkTimeSettings{}.TimeServers);
    EXPECT_EQ(settings.TimeServers.size(), 2u);
}

// An asset is taken whole or not at all: an empty server list, port 0, or port 70000, above the
// TCP maximum of 65535, also discards the usable "x.test" beside it.
TEST(NetworkTimeSettings, AnAssetWithoutEndpointsKeepsTheBuiltInServers)
{
    const char* const texts[] = {
        R"({"NistServer":"x.test","TimeServers":[]})",
        R"({"NistServer":"x.test","NistPort":0,"TimeServers":["https://y.test/"]})",
        R"({"NistServer":"x.test","NistPort":70000,"TimeServers":["https://y.test/"]})",
    };
    for (const char* text : texts)
    {
        SCOPED_TRACE(text);
        Platform::Runtime runtime;
        Platform::LogCapture log;
        runtime.GetResources().RegisterText("NetworkTimeSettings", text);
        const NetworkTimeSettings settings = NetworkTimeSettings::Load();
        EXPECT_EQ(settings.NistServer, NetworkTimeSettings{}.NistServer);
        EXPECT_EQ(settings.NistPort, 13);
        EXPECT_EQ(settings.TimeServers, NetworkTimeSettings{}.TimeServers);
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "[TimeManager] The asset \"NetworkTimeSettings\""));
    }
}

// Registering the same name again replaces the text, and Load reads it afresh, so one runtime
// serves both cases.
TEST(NetworkTimeSettings, TheDaytimePortIsThatOfTheAssetOrThirteen)
{
    Platform::Runtime runtime;
    runtime.GetResources().RegisterText("NetworkTimeSettings",
                                        R"({"NistServer":"x.test","NistPort":1313,"TimeServers":["https://y.test/"]})");
    EXPECT_EQ(NetworkTimeSettings::Load().NistPort, 1313);
    runtime.GetResources().RegisterText("NetworkTimeSettings", R"({"NistServer":"x.test","TimeServers":["https://y.test/"]})");
    EXPECT_EQ(NetworkTimeSettings::Load().NistPort, 13);
}

}  // namespace
}  // namespace Game::Utils
