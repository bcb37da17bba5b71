/*
 * Drives the local publisher through simulated frames and checks what it reports, logs and stores.
 * Files go to a temporary folder of the test's own, and the analytics tests read the log back as
 * parsed JSON. Nothing asynchronous happens until the runtime runs frames: a test asks for
 * something, advances the frames and then looks at the callback's result. Frames count as 1/60 of
 * a real second, so 60 frames make one second even when play time is stopped.
 */
#include "platform/publisher/LocalPublisher.h"

#include "platform/core/FixedWallClock.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/publisher/AnalyticsLog.h"
#include "platform/publisher/LocalEngineAnalytics.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{
namespace
{
class LocalPublisherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Process id and test name together keep tests that run in parallel out of each other's
        // files.
        m_root = std::filesystem::temp_directory_path() / ("orbburst-publisher-" + std::to_string(::getpid()) + "-" + test);
        std::filesystem::remove_all(m_root);
        // Only the remote folder is made here. The data folder is left for the code under test to
        // create when it first writes.
        std::filesystem::create_directories(RemoteFolder());
    }
    void TearDown() override { std::filesystem::remove_all(m_root); }

    std::filesystem::path DataFolder() const { return m_root / "data"; }
    std::filesystem::path RemoteFolder() const { return m_root / "remote_config"; }
    LocalPublisherOptions Options() const { return {.DataFolder = DataFolder(), .RemoteConfigFolder = RemoteFolder()}; }

    // Reads the log while it may still be open, so it sees only lines that have already reached
    // the file. A missing file gives an empty list. A line that does not parse fails the test but
    // still counts, which keeps the indexes of later lines right.
    std::vector<JsonValue> AnalyticsLines() const
    {
        std::ifstream file(DataFolder() / AnalyticsLog::FileName);
        std::vector<JsonValue> lines;
        for (std::string line; std::getline(file, line);)
        {
            const JsonResult<JsonValue> parsed = Json::Parse(line);
            EXPECT_TRUE(parsed.HasValue()) << line;
            lines.push_back(parsed.Value);
        }
        return lines;
    }

    // Publishers are not handed this runtime, yet its frames drive them. As a fixture member it
    // exists before any publisher a test creates and outlives them.
    Runtime m_runtime;
    std::filesystem::path m_root;
};

TEST_F(LocalPublisherTest, FiresInitFinishedOnTheFrameAfterStart)
{
    AnalyticsLog log(DataFolder());
    LocalPublisher publisher(Options(), log);
    bool fired = false;
    // Takes over the success flag instead of just noting the call, so a failed start would leave
    // it false as well.
    publisher.AddInitFinishedListener(this, [&](const PublisherInitResult& result) { fired = result.IsSuccess; });
    publisher.Start();
    EXPECT_FALSE(fired);
    m_runtime.RunFrame();
    EXPECT_TRUE(fired);
}

TEST_F(LocalPublisherTest, DeliversTheRemoteTextOfEachClassFromItsFile)
{
    std::ofstream(RemoteFolder() / "GameCoreConfig.json") << "{\"A\":240}";
    // Lies one level above the remote folder, so "../Secret" leads to a real file. The empty
    // result below must therefore come from refusing the name, not from a file that is missing.
    std::ofstream(m_root / "Secret.json") << "{}";
    AnalyticsLog log(DataFolder());
    LocalPublisher publisher(Options(), log);
    LogCapture capture;

    EXPECT_EQ(publisher.GetRemoteConfigText("GameCoreConfig"), std::optional<std::string>("{\"A\":240}"));
    EXPECT_EQ(publisher.GetRemoteConfigText("UIConfig"), std::nullopt);
    EXPECT_EQ(publisher.GetRemoteConfigText("../Secret"), std::nullopt);
    EXPECT_EQ(publisher.GetRemoteConfigText(""), std::nullopt);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "refused for the class name '../Secret'"));

    // One byte over the limit. The stream is a temporary, so the file is complete and closed
    // before the next line reads it.
    std::ofstream(RemoteFolder() / "Huge.json") << std::string(LocalPublisher::MaxRemoteConfigBytes + 1, ' ');
    EXPECT_EQ(publisher.GetRemoteConfigText("Huge"), std::nullopt);
}

TEST_F(LocalPublisherTest, AppendsEveryAnalyticsEventAsAJsonLine)
{
    // The clock stands still, so each line carries the same stamp: 2024-01-02 03:04:05 UTC is
    // 1704164645 seconds after the epoch, written as 1704164645000 milliseconds.
    const FixedWallClock clock(*DateTime::FromParts(2024, 1, 2, 3, 4, 5));
    AnalyticsLog log(DataFolder(), &clock);
    LocalPublisher publisher(Options(), log);
    LocalEngineAnalytics engine(log);

    publisher.SendGameStarted({.Level = "7", .Properties = {{"ability_type", std::string("None")}, {"ability_level", std::int64_t{0}}}});
    publisher.SendGameFinished({.IsLevelComplete = true, .Score = 1500, .Level = "7", .RevivesUsed = 1, .RevivesByVideo = 1,
                                .Properties = {{"Level", std::int64_t{7}}, {"balance_coins", 1500.25}}});
    publisher.SendItemTransaction({.Level = "7", .Balance = 1500.0, .Units = 40.0, .Currency = "Coins", .Type = ItemType::SoftCurrency,
                                   .ItemName = "Coin", .Placement = "level_reward", .Transaction = TransactionType::In});
    // Names neither providers nor a type. The checks below expect the default pair of providers in
    // the line and no "type" key at all.
    publisher.SendCustomEvent({.Name = "secondChance"});
    publisher.SendCustomEvent({.Name = "offline_mode_popup",
                               .Properties = {{"Game_count", std::int64_t{2}}},
                               .Providers = {AnalyticsProvider::Attribution},
                               .Type = AnalyticsEventType::Custom});
    // Shares the log with the publisher, so both kinds of event end up in one file in the order
    // they were sent, told apart by "source".
    engine.SendCustomEvent("gameOver", {{"score", std::int64_t{1500}}, {"coinBalance", std::string("1.5K")}, {"ratio", 0.1f}});

    const std::vector<JsonValue> lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(Json::Write(lines[0]),
              R"({"source":"publisher","event":"game_started","level":"7","properties":{"ability_type":"None","ability_level":0},"utc":1704164645000})");
    EXPECT_EQ(lines[1]["event"], "game_finished");
    EXPECT_EQ(lines[1]["score"], 1500);
    EXPECT_EQ(lines[1]["revives_by_video"], 1);
    EXPECT_EQ(Json::Write(lines[1]["properties"]), R"({"Level":7,"balance_coins":1500.25})");
    // Doubles keep their decimal point (1500.0), while the integer score above is written without
    // one. A context that was not set still appears, as an empty object.
    EXPECT_EQ(Json::Write(lines[2]),
              R"({"source":"publisher","event":"item_transaction","level":"7","balance":1500.0,"units":40.0,"currency":"Coins",)"
              R"("item_type":"soft_currency","item_name":"Coin","placement":"level_reward","transaction":"in","context":{},"utc":1704164645000})");
    EXPECT_EQ(Json::Write(lines[3]["providers"]), R"(["publisher","games_analytics"])");
    EXPECT_FALSE(lines[3].contains("type"));
    EXPECT_EQ(lines[4]["type"], "custom");
    EXPECT_EQ(Json::Write(lines[4]["providers"]), R"(["attribution"])");
    EXPECT_EQ(Json::Write(lines[5]),
              R"({"source":"engine","event":"custom","name":"gameOver","properties":{"score":1500,"coinBalance":"1.5K","ratio":0.1},"utc":1704164645000})");
}

// Diamonds and lives are collected in play, where nothing may allocate once the log is open.
TEST_F(LocalPublisherTest, AWalletChangeIsLoggedWithoutAllocating)
{
    const FixedWallClock clock(*DateTime::FromParts(2024, 1, 2, 3, 4, 5));
    AnalyticsLog log(DataFolder(), &clock);
    LocalPublisher publisher(Options(), log);
    // Built before counting starts, so that the allocations of its own strings are not charged to
    // the send.
    const ItemTransactionEvent event{.Level = "12", .Balance = 31.0, .Units = 1.0, .Currency = "Diamonds",
                                     .Type = ItemType::HardCurrency, .ItemName = "Diamond", .Placement = "game"};
    publisher.SendItemTransaction(event);  // opens the file

    EXPECT_EQ(OrbBurst::Testing::AllocationCounter::Count([&] { publisher.SendItemTransaction(event); }), 0u);
    // Both sends must be in the file, so the second cannot reach zero allocations by dropping its
    // line.
    EXPECT_EQ(AnalyticsLines().size(), 2u);
}

TEST_F(LocalPublisherTest, CountsLaunchesAndGamesAcrossRuns)
{
    // The log is shared by all three publishers; what carries over from one to the next is the
    // stored launch and game count.
    AnalyticsLog log(DataFolder());
    {
        LocalPublisher first(Options(), log);
        first.Start();
        EXPECT_TRUE(first.IsFirstLaunch());
        EXPECT_EQ(first.GameCount(), 0);
        first.SendGameFinished({.Level = "1"});
        first.SendGameFinished({.Level = "2"});
        EXPECT_EQ(first.GameCount(), 2);
    }
    LocalPublisher second(Options(), log);
    second.Start();
    EXPECT_FALSE(second.IsFirstLaunch());
    EXPECT_EQ(second.GameCount(), 2);

    // Replaces the stored counts with text that does not parse. The next start must warn and begin
    // again at 0 games, but not pass for a first launch.
    std::ofstream(DataFolder() / AnalyticsStorage::FileName) << "{not json";
    LogCapture capture;
    LocalPublisher damaged(Options(), log);
    damaged.Start();
    EXPECT_FALSE(damaged.IsFirstLaunch());
    EXPECT_EQ(damaged.GameCount(), 0);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "could not be read"));
}

TEST_F(LocalPublisherTest, SimulatesAdvertsOnRealTime)
{
    AnalyticsLog log({});
    LocalPublisher publisher(Options(), log);
    // Collects each availability change in order: true when the first video loads, false when it
    // is shown, true when its replacement has loaded.
    std::vector<bool> loaded;
    publisher.AddRewardedVideoLoadedListener(this, [&](bool available) { loaded.push_back(available); });
    publisher.Start();
    m_runtime.GetClock().SetTimeScale(0.0f);  // adverts do not wait for play
    m_runtime.RunFrame();
    EXPECT_FALSE(publisher.IsRewardedVideoAvailable());
    EXPECT_FALSE(publisher.CanShowInterstitial());
    ASSERT_TRUE(m_runtime.RunUntil([&] { return publisher.IsAdvertisingInitialized(); }, 120));
    EXPECT_TRUE(publisher.IsRewardedVideoAvailable());
    EXPECT_TRUE(publisher.IsBannerAvailable());
    publisher.ShowBanner();
    EXPECT_TRUE(publisher.IsBannerShowing());

    LogCapture capture;
    std::optional<bool> watched;
    publisher.ShowRewardedVideo("FreeDiamonds", [&](bool result) { watched = result; });
    // The video is used up the moment it is shown, not when it ends, and an interstitial cannot be
    // started over it.
    EXPECT_FALSE(publisher.IsRewardedVideoAvailable());
    EXPECT_FALSE(publisher.CanShowInterstitial());
    EXPECT_TRUE(capture.Contains(LogLevel::Debug, "placement 'FreeDiamonds'"));
    // One real second is not enough for a video of the default length; the wait after it allows
    // two more.
    m_runtime.RunFrames(60);
    EXPECT_FALSE(watched.has_value());
    ASSERT_TRUE(m_runtime.RunUntil([&] { return watched.has_value(); }, 120));
    EXPECT_TRUE(*watched);
    ASSERT_TRUE(m_runtime.RunUntil([&] { return publisher.IsRewardedVideoAvailable(); }, 120));
    EXPECT_EQ(loaded, (std::vector<bool>{true, false, true}));

    int closes = 0;
    publisher.ShowInterstitial([&] { ++closes; });
    publisher.ShowInterstitial([&] { ++closes; });  // one is showing: this one closes at once, next frame
    m_runtime.RunFrame();
    // This close belongs to the second request, which was turned away. The first interstitial is
    // still on screen and brings the count to 2 when its time is up.
    EXPECT_EQ(closes, 1);
    ASSERT_TRUE(m_runtime.RunUntil([&] { return closes == 2; }, 120));
    // Two more seconds, in which a close reported twice would push the count to 3.
    m_runtime.RunFrames(120);
    EXPECT_EQ(closes, 2);
}

TEST_F(LocalPublisherTest, AdsSwitchedOffKeepOnlyRewardedVideos)
{
    AnalyticsLog log({});
    LocalPublisherOptions options = Options();
    options.AdsSwitchedOff = true;
    LocalPublisher publisher(options, log);
    publisher.Start();
    ASSERT_TRUE(m_runtime.RunUntil([&] { return publisher.IsAdvertisingInitialized(); }, 120));
    EXPECT_TRUE(publisher.AreAdsSwitchedOff());
    EXPECT_TRUE(publisher.IsRewardedVideoAvailable());
    EXPECT_FALSE(publisher.CanShowInterstitial());
    // Accepted without complaint but without effect, so callers need not check the switch first.
    publisher.ShowBanner();
    EXPECT_FALSE(publisher.IsBannerShowing());
}


// How one advert ended, filled in by its callback. If the callback does not come within the
// allowed frames, the defaults remain: no result, not closed.
struct AdvertEnd
{
    std::optional<bool> Watched;  // rewarded videos
    bool Closed = false;          // interstitials
    double At = 0.0;              // real seconds since the advert was asked for
};

class LocalPublisherAdvertTest : public LocalPublisherTest
{
protected:
    // Starts a publisher and waits until advertising is up, for at most two seconds. It replaces
    // the previous one, so a reference returned by an earlier call is dead afterwards. The wait is
    // checked with EXPECT because ASSERT cannot be used in a function that returns a value.
    LocalPublisher& Make(LocalPublisherOptions options)
    {
        m_publisher = std::make_unique<LocalPublisher>(std::move(options), m_log);
        m_publisher->Start();
        EXPECT_TRUE(m_runtime.RunUntil([&] { return m_publisher->IsAdvertisingInitialized(); }, 120));
        return *m_publisher;
    }
    // Real time goes on when the time scale is 0, which lets adverts be timed while play is
    // stopped.
    double Now() { return m_runtime.GetClock().RealtimeSinceStartup(); }

    // Shows a video and runs frames until its result arrives. The time is taken inside the
    // callback, as a difference from the moment of asking. maxFrames must cover the whole advert,
    // because the callback writes into a local of this function; the default of 600 is ten
    // seconds.
    AdvertEnd ShowRewarded(const std::string& placement, int maxFrames = 600)
    {
        AdvertEnd end;
        const double asked = Now();
        m_publisher->ShowRewardedVideo(placement, [&, asked](bool watched) { end = {watched, false, Now() - asked}; });
        m_runtime.RunUntil([&] { return end.Watched.has_value(); }, maxFrames);
        return end;
    }
    AdvertEnd ShowInterstitial(int maxFrames = 600)
    {
        AdvertEnd end;
        const double asked = Now();
        // The start time is captured by value and the result by reference, as for videos. A close
        // carries no verdict, so Watched stays empty.
        m_publisher->ShowInterstitial([&, asked] { end = {std::nullopt, true, Now() - asked}; });
        m_runtime.RunUntil([&] { return end.Closed; }, maxFrames);
        return end;
    }

    // Declared before the publisher, which refers to it, so that it is destroyed after it.
    AnalyticsLog m_log{{}};
    std::unique_ptr<LocalPublisher> m_publisher;
};

TEST_F(LocalPublisherAdvertTest, TheAdOutcomeDecidesAvailabilityAndEveryResult)
{
    struct Case
    {
        SimulatedAdOutcome Outcome;
        bool Available;     // rewarded video, interstitial and banner alike
        bool Watched;
        double EndsAfter;   // real seconds until the rewarded result; the interstitial ends likewise
    };
    const double frame = 1.0 / 60.0;
    // An advert that fails is still offered and only disappoints once shown; one that is
    // unavailable is not offered at all. Asked for anyway, both report back on the next frame, so
    // the game is never left waiting.
    const Case cases[] = {
        {SimulatedAdOutcome::Complete, true, true, 2.0},
        {SimulatedAdOutcome::Fail, true, false, frame},
        {SimulatedAdOutcome::Unavailable, false, false, frame},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(SimulatedAdOutcomeName(c.Outcome)));
        LocalPublisherOptions options = Options();
        options.AdOutcome = c.Outcome;
        options.RewardedVideoSeconds = 2.0;
        options.InterstitialSeconds = 2.0;
        // Each case gets a new publisher on the same runtime. The clock runs on from the case
        // before, which is why the times are measured as differences.
        LocalPublisher& publisher = Make(options);
        m_runtime.RunFrames(90);  // a reloaded video would have arrived by now
        EXPECT_EQ(publisher.IsRewardedVideoAvailable(), c.Available);
        EXPECT_EQ(publisher.CanShowInterstitial(), c.Available);
        EXPECT_EQ(publisher.IsBannerAvailable(), c.Available);

        const AdvertEnd video = ShowRewarded("SkipLevel");
        ASSERT_TRUE(video.Watched.has_value());
        EXPECT_EQ(*video.Watched, c.Watched);
        // The tolerance is one and a half frames, 0.025 seconds. For the two-second video that
        // accepts an end after 119, 120 or 121 frames.
        EXPECT_NEAR(video.At, c.EndsAfter, frame * 1.5);
        EXPECT_FALSE(publisher.IsOverlayShowing());

        const AdvertEnd interstitial = ShowInterstitial();
        EXPECT_TRUE(interstitial.Closed);
        EXPECT_NEAR(interstitial.At, c.EndsAfter, frame * 1.5);
    }
}

TEST_F(LocalPublisherAdvertTest, AHeadlessAdvertEndsByItselfAfterItsConfiguredRealTime)
{
    LocalPublisherOptions options = Options();
    options.RewardedVideoSeconds = 0.5;
    options.InterstitialSeconds = 0.25;
    LocalPublisher& publisher = Make(options);
    m_runtime.GetClock().SetTimeScale(0.0f);  // adverts do not wait for play

    std::optional<bool> watched;
    publisher.ShowRewardedVideo("Booster", [&](bool result) { watched = result; });
    EXPECT_EQ(publisher.OverlayKind(), PublisherOverlayKind::RewardedVideo);
    EXPECT_EQ(publisher.OverlayPlacement(), "Booster");
    // No frame has run since the request, so the full time must still be left.
    EXPECT_NEAR(publisher.OverlaySecondsLeft(), 0.5, 1e-9);
    // 29 frames are about 0.483 seconds, just short of the configured 0.5. The frame after them is
    // the 30th and completes it.
    m_runtime.RunFrames(29);
    EXPECT_FALSE(watched.has_value());
    EXPECT_GT(publisher.OverlaySecondsLeft(), 0.0);
    m_runtime.RunFrame();
    EXPECT_EQ(watched, std::optional<bool>(true));
    EXPECT_EQ(publisher.OverlayKind(), PublisherOverlayKind::None);

    const AdvertEnd interstitial = ShowInterstitial();
    // 0.25 seconds are 15 frames; one frame either way is accepted. Play is still stopped here.
    EXPECT_NEAR(interstitial.At, 0.25, 1.0 / 60.0);
}

TEST_F(LocalPublisherAdvertTest, AVideoClosedBeforeItsEndIsNotWatchedAndAnInterstitialClosesOnlyWhenItsTimeIsUp)
{
    LocalPublisher& publisher = Make(Options());
    std::optional<bool> watched;
    publisher.ShowRewardedVideo("FreeDiamonds", [&](bool result) { watched = result; });
    // Half a second, well before a video of the default length is over.
    m_runtime.RunFrames(30);
    ASSERT_TRUE(publisher.CanCloseOverlay());
    publisher.CloseOverlay();
    EXPECT_FALSE(watched.has_value());  // reported from inside the next frame
    m_runtime.RunFrame();
    EXPECT_EQ(watched, std::optional<bool>(false));
    EXPECT_FALSE(publisher.IsRewardedVideoAvailable());  // used up: the next one loads
    ASSERT_TRUE(m_runtime.RunUntil([&] { return publisher.IsRewardedVideoAvailable(); }, 120));

    int closes = 0;
    publisher.ShowInterstitial([&] { ++closes; });
    EXPECT_FALSE(publisher.CanCloseOverlay());
    // Ignored, because the interstitial's time is not up: after the next frame it is still showing
    // and has reported nothing.
    publisher.CloseOverlay();
    m_runtime.RunFrame();
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(publisher.IsOverlayShowing());
}

TEST_F(LocalPublisherAdvertTest, InAWindowAnAdvertWaitsForTheCloseButton)
{
    LocalPublisherOptions options = Options();
    options.InteractiveOverlays = true;
    LocalPublisher& publisher = Make(options);

    std::optional<bool> watched;
    publisher.ShowRewardedVideo("MultiplyWin", [&](bool result) { watched = result; });
    // Ten seconds, far beyond the advert's length. The time left stops at exactly 0 and does not
    // go negative, but the result waits for the close.
    m_runtime.RunFrames(600);
    EXPECT_FALSE(watched.has_value());
    EXPECT_EQ(publisher.OverlaySecondsLeft(), 0.0);
    publisher.CloseOverlay();
    m_runtime.RunFrame();
    // Closed after its full time, so it counts as watched, unlike the video that was closed early
    // in the test before.
    EXPECT_EQ(watched, std::optional<bool>(true));

    int closes = 0;
    publisher.ShowInterstitial([&] { ++closes; });
    m_runtime.RunFrames(600);
    EXPECT_EQ(closes, 0);
    ASSERT_TRUE(publisher.CanCloseOverlay());
    publisher.CloseOverlay();
    m_runtime.RunFrame();
    EXPECT_EQ(closes, 1);
}

TEST_F(LocalPublisherAdvertTest, OneOverlayAtATime)
{
    LocalPublisherOptions options = Options();
    // With interactive overlays the interstitial stays until it is closed, so it is sure to be in
    // the way of both requests below.
    options.InteractiveOverlays = true;
    LocalPublisher& publisher = Make(options);
    publisher.ShowInterstitial([] {});
    EXPECT_FALSE(publisher.CanShowInterstitial());
    std::optional<bool> watched;
    publisher.ShowRewardedVideo("Retry", [&](bool result) { watched = result; });
    publisher.ShowPrivacySettings();
    m_runtime.RunFrame();
    // The video that was turned away still answers, with false on the next frame. The privacy
    // prompt is dropped and does not replace the interstitial.
    EXPECT_EQ(watched, std::optional<bool>(false));
    EXPECT_EQ(publisher.OverlayKind(), PublisherOverlayKind::Interstitial);
}

TEST_F(LocalPublisherAdvertTest, PromptsShowOnlyInAWindowAndTheRatingAtMostOncePerRun)
{
    {
        LocalPublisher& headless = Make(Options());
        LogCapture capture;
        headless.ShowPrivacySettings();
        headless.RequestAppRating();
        // Without a window nobody could close a prompt, so the requests leave only their debug
        // lines.
        EXPECT_FALSE(headless.IsOverlayShowing());
        EXPECT_TRUE(capture.Contains(LogLevel::Debug, "[Publisher] Privacy settings shown"));
        EXPECT_TRUE(capture.Contains(LogLevel::Debug, "[Publisher] App rating prompt requested"));
    }
    LocalPublisherOptions options = Options();
    options.InteractiveOverlays = true;
    LocalPublisher& publisher = Make(options);
    publisher.ShowPrivacySettings();
    EXPECT_EQ(publisher.OverlayKind(), PublisherOverlayKind::PrivacySettings);
    publisher.CloseOverlay();
    EXPECT_FALSE(publisher.IsOverlayShowing());  // a prompt goes at once

    publisher.RequestAppRating();
    EXPECT_EQ(publisher.OverlayKind(), PublisherOverlayKind::AppRating);
    publisher.CloseOverlay();
    // The one prompt allowed has been shown, so this request does nothing.
    publisher.RequestAppRating();
    EXPECT_FALSE(publisher.IsOverlayShowing());

    // A new publisher with no rating request of its own, so that the prompt stays away because of
    // the switch. The publisher used above is destroyed by this call.
    LocalPublisher& switchedOff = Make(options);
    switchedOff.DisableAppRating();
    switchedOff.RequestAppRating();
    EXPECT_FALSE(switchedOff.IsOverlayShowing());
}

TEST_F(LocalPublisherAdvertTest, ABannerAskedForEarlyShowsOnceItHasLoadedAndHidesOnRequest)
{
    // Built by hand, since Make returns only after advertising is up and the request has to come
    // before that.
    m_publisher = std::make_unique<LocalPublisher>(Options(), m_log);
    m_publisher->Start();
    m_runtime.RunFrame();
    m_publisher->ShowBanner();  // as start-up does, before the advertising layer is up
    EXPECT_FALSE(m_publisher->IsBannerShowing());
    ASSERT_TRUE(m_runtime.RunUntil([&] { return m_publisher->IsBannerAvailable(); }, 120));
    // The early request was remembered: the banner shows without a second call.
    EXPECT_TRUE(m_publisher->IsBannerShowing());
    m_publisher->HideBanner();
    EXPECT_FALSE(m_publisher->IsBannerShowing());
}

TEST(SimulatedAdOutcome, NamesAndTextsRoundTrip)
{
    for (SimulatedAdOutcome outcome : {SimulatedAdOutcome::Complete, SimulatedAdOutcome::Fail, SimulatedAdOutcome::Unavailable})
        EXPECT_EQ(ParseSimulatedAdOutcome(SimulatedAdOutcomeName(outcome)), outcome);
    // Matching is case-sensitive, and an unknown text gives no value instead of a default outcome.
    EXPECT_EQ(ParseSimulatedAdOutcome("Complete"), std::nullopt);
    EXPECT_EQ(ParseSimulatedAdOutcome(""), std::nullopt);
}

}  // namespace
}  // namespace Platform
