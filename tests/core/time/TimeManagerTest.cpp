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

const char* const DaytimeReply = "\n60135 23-05-14 10:20:30 50 0 0 706.4 UTC(NIST) * \n";
const char* const HttpDate = "Sun, 14 May 2023 10:20:30 GMT";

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
        CancellationRoot::ResetForTests();
        runtime.SetService<Platform::WallClock>(&deviceClock);
        runtime.SetService<Platform::Reachability>(&reachability);
        runtime.SetService<Platform::TcpClient>(&tcp);
        runtime.SetService<Platform::HttpClient>(&http);
        runtime.GetResources().RegisterText(
            "NetworkTimeSettings", R"({"NistServer":"daytime.test","TimeServers":["https://first.test/","https://second.test/"]})");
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
    EXPECT_TRUE(http.Requests().empty());
    EXPECT_EQ(signalCount, 1);

    RunSeconds(30);
    EXPECT_EQ(tcp.Requests().size(), 1u);
    EXPECT_EQ(signalCount, 1);
    EXPECT_TRUE(log.Lines().empty());
}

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
    EXPECT_NEAR(static_cast<double>(timeManager->DateTime().MillisecondsSince(answer)), 91500.0, 1.0);
}

TEST_F(TimeManagerFixture, AFailedDaytimeRequestFallsBackToTheSecondWebEndpointAfterASecond)
{
    tcp.ScriptFailure("connection refused");
    http.ScriptHeaders({{"Date", HttpDate}});
    timeManager->Init();

    ASSERT_TRUE(runtime.RunUntil([&] { return tcp.PendingCount() == 0 && !tcp.Requests().empty(); }, 10));
    runtime.RunFrames(55);  // less than a second after the daytime reply
    EXPECT_TRUE(http.Requests().empty());
    ASSERT_TRUE(runtime.RunUntil([&] { return timeManager->IsCached(); }, 20));

    EXPECT_EQ(WebRequests(), std::vector<std::string>{"https://second.test/"});
    EXPECT_EQ(timeManager->DateTime(), At(2023, 5, 14, 10, 20, 30));
    EXPECT_EQ(signalCount, 1);
}

TEST_F(TimeManagerFixture, TenFailedAttemptsLeaveTheDeviceClockForTheRun)
{
    timeManager->Init();  // unscripted clients fail every request
    RunSeconds(10 * 6.2);
    EXPECT_EQ(tcp.Requests().size(), 10u);
    EXPECT_EQ(WebRequests(), (std::vector<std::string>{"https://second.test/", "https://first.test/", "https://second.test/",
                                                       "https://first.test/", "https://second.test/", "https://first.test/",
                                                       "https://second.test/", "https://first.test/", "https://second.test/",
                                                       "https://first.test/"}));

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

TEST_F(TimeManagerFixture, CancellationWhileOfflineStopsTheLoop)
{
    reachability.SetReachable(false);
    timeManager->Init();
    runtime.RunFrames(5);
    CancellationRoot::Cancel();
    reachability.SetReachable(true);
    RunSeconds(30);

    EXPECT_TRUE(tcp.Requests().empty());
    EXPECT_FALSE(timeManager->IsCached());
}

struct WebReplyFaultFixture : TimeManagerFixture, ::testing::WithParamInterface<std::vector<Platform::HttpHeader>>
{
};

TEST_P(WebReplyFaultFixture, AWebReplyWithoutAUsableDateEndsTheLoopWithAnError)
{
    http.ScriptHeaders(GetParam());
    timeManager->Init();
    RunSeconds(40);

    EXPECT_FALSE(timeManager->IsCached());
    EXPECT_EQ(tcp.Requests().size(), 1u);
    EXPECT_EQ(http.Requests().size(), 1u);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].Level, Platform::LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].Text.rfind("[TimeManager] Network time loop ended: ", 0), 0u);
    EXPECT_EQ(timeManager->DateTime(), deviceClock.UtcNow());
}

INSTANTIATE_TEST_SUITE_P(TimeManager, WebReplyFaultFixture,
                         ::testing::Values(std::vector<Platform::HttpHeader>{{"Content-Type", "text/plain"}},
                                           std::vector<Platform::HttpHeader>{{"date", "yesterday"}}));

TEST_F(TimeManagerFixture, WithoutASignalHubTheTimeIsStillKept)
{
    TimeManager lonely;
    tcp.ScriptReply(DaytimeReply);
    lonely.Init();
    ASSERT_TRUE(runtime.RunUntil([&] { return lonely.IsCached(); }, 60));
    EXPECT_EQ(lonely.DateTime(), At(2023, 5, 14, 10, 20, 30));
    EXPECT_EQ(signalCount, 0);
}

TEST_F(TimeManagerFixture, WebEndpointsAreTakenInTurnStartingWithTheSecond)
{
    timeManager->Init();
    EXPECT_EQ(timeManager->GetNextServer(), "https://second.test/");
    EXPECT_EQ(timeManager->GetNextServer(), "https://first.test/");
    EXPECT_EQ(timeManager->GetNextServer(), "https://second.test/");
}

TEST(TimeManager, DaytimeReplies)
{
    struct Case
    {
        const char* Reply;
        std::optional<Platform::DateTime> Expected;
    };
    const Case cases[] = {
        {DaytimeReply, At(2023, 5, 14, 10, 20, 30)},
        {"\n60000 23-05-14 10:20:30", At(2023, 5, 14, 10, 20, 30)},
        {"\n33281 49-12-31 23:59:59 00 0 0 0.0 UTC(NIST) *", At(2049, 12, 31, 23, 59, 59)},
        {"\n33282 50-01-01 00:00:00 00 0 0 0.0 UTC(NIST) *", At(1950, 1, 1, 0, 0, 0)},
        {"\n60000 23-05-14 10:20:3", std::nullopt},  // too short
        {"\n60000 23-02-30 10:20:30", std::nullopt},  // no such day
        {"60000 23-05-14 10:20:30 50", std::nullopt},  // no leading line feed: the clock is misplaced
        {"", std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Reply);
        EXPECT_EQ(TimeManager::ParseDaytimeReply(c.Reply), c.Expected);
    }
}

TEST(NetworkTimeSettings, TheShippedAssetNamesThreePublicServers)
{
    const char* folder = std::getenv("ORBBURST_CONTENT_DIR");
    const std::filesystem::path content =
        folder != nullptr ? std::filesystem::path(folder) : std::filesystem::path(__FILE__).parent_path() / "../../../content";
    Platform::Runtime runtime(Platform::RuntimeOptions{.LiveRealTime = {}, .ContentRoot = content});
    Platform::LogCapture log;
    const NetworkTimeSettings settings = NetworkTimeSettings::Load();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(settings.NistServer, NetworkTimeSettings{}.NistServer);
    EXPECT_EQ(settings.TimeServers, NetworkTimeSettings{}.TimeServers);
    EXPECT_EQ(settings.TimeServers.size(), 2u);
}

TEST(NetworkTimeSettings, AnAssetWithoutEndpointsKeepsTheBuiltInServers)
{
    Platform::Runtime runtime;
    Platform::LogCapture log;
    runtime.GetResources().RegisterText("NetworkTimeSettings", R"({"NistServer":"x.test","TimeServers":[]})");
    const NetworkTimeSettings settings = NetworkTimeSettings::Load();
    EXPECT_EQ(settings.NistServer, NetworkTimeSettings{}.NistServer);
    EXPECT_EQ(settings.TimeServers, NetworkTimeSettings{}.TimeServers);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "[TimeManager] The asset \"NetworkTimeSettings\""));
}

}  // namespace
}  // namespace Game::Utils
