/*
 * Checks the gate that decides whether an advert is shown, replaced by a ticket or held back, and
 * what the caller hears in each case. AdsRig joins a real wallet, saved data and signal hub to a
 * scripted publisher. Continuations and finish signals are written to one shared trace, so a
 * single comparison covers both what happened and in which order. Time moves only when a test runs
 * frames, which makes the cooldown and grace period figures exact. Publisher settings stay in
 * force until a test changes them.
 */
#include "src/core/services/GameAdsManager.h"

#include "src/core/data/AdsData.h"
#include "src/core/levels/ICrossPromoMatch.h"
#include "src/core/services/AnalyticsManager.h"
#include "src/core/services/IAnalyticsLevelSource.h"
#include "src/core/services/IRewardedVideoLoadingPopupOpener.h"
#include "src/frameworks/signals/catalogue/AdSignals.h"
#include "tests/core/services/ServicesRig.h"

#include "platform/core/Log.h"
#include "platform/publisher/RecordingEngineAnalytics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Game::Ads
{
namespace
{
using Data::InventoryType;
using Trace = std::vector<std::string>;

// Stands in for the cross-promotion match; a test flips Active to hold interstitials back.
class FakeCrossPromo final : public Platform::Object, public Levels::ICrossPromoMatch
{
public:
    bool IsActive() const override { return Active; }
    bool Active = false;
};

class CountingLoadingPopup final : public Platform::Object, public IRewardedVideoLoadingPopupOpener
{
public:
    void OpenRewardedVideoLoadingPopup() override { ++Opened; }
    int Opened = 0;
};

/// The wallet and saved data wired as in the game, the recording publisher already started, and the
/// gate made as the scene installer makes it: a component, injected, then Init.
class AdsRig
{
public:
    // The listeners capture this and write to trace, so they are taken off the hub before any
    // member is destroyed. The hub sits inside rig, which is declared first and therefore goes
    // last.
    ~AdsRig() { rig.hub.RemoveAllListeners(this); }

    // A null config text leaves AdsConfig unset, and the tests then see a cooldown of 40 seconds.
    // The optional services are added before rig.Start() and the manager is made after it. The
    // trace listeners come last, so a signal sent during the manager's Init would not be recorded.
    void Start(const char* adsConfigText = nullptr, bool hasPublisherStarted = true)
    {
        if (adsConfigText != nullptr)
            rig.publisher.SetRemoteConfigText("AdsConfig", adsConfigText);
        if (hasPublisherStarted)
            rig.publisher.FireInitFinished();
        rig.AddOptional(crossPromo);
        rig.AddOptional(loadingPopup);
        rig.Start();
        manager = &MakeManager();
        rig.hub.Get<Signals::FinishRewarded>().AddListener(this, [this] { trace.push_back("FinishRewarded"); });
        rig.hub.Get<Signals::FinishInterstitial>().AddListener(this, [this] { trace.push_back("FinishInterstitial"); });
    }

    // Kept apart from Start() so that a test can destroy the manager and make a second one over
    // the same saved data, as a restart would.
    GameAdsManager& MakeManager()
    {
        GameAdsManager& made = rig.runtime.Scenes().GetPersistentScene().CreateObject("Ads").AddComponent<GameAdsManager>();
        rig.container.Inject(&made);
        made.Init();
        return made;
    }

    /// Frames of one real second each.
    void RunRealSeconds(int seconds)
    {
        for (int i = 0; i < seconds; ++i)
            rig.runtime.RunFrame(1.0);
    }

    // Tickets are the Skipits currency, and they are set through the wallet that the manager
    // spends from.
    void SetTickets(double count) { rig.inventory.Set(InventoryType::Skipits, Utils::SuperNumber::ConvertToSuperNumber(count)); }
    // Clamped at zero, so an expired cooldown compares equal to 0 however far past its end the
    // clock has run.
    float CooldownLeft() const { return std::max(0.0f, manager->InterstitialTimeOut()); }

    // The returned callback writes into this rig's trace, so it must not be called once the rig is
    // gone.
    std::function<void(bool)> RecordReward()
    {
        return [this](bool earned) { trace.push_back(earned ? "earned" : "not earned"); };
    }
    std::function<void()> RecordContinue()
    {
        return [this] { trace.push_back("continue"); };
    }

    Testing::ServicesRig rig;
    FakeCrossPromo crossPromo;
    CountingLoadingPopup loadingPopup;
    GameAdsManager* manager = nullptr;
    Trace trace;
};

// AdsRig is a separate base so that the table test further down can build a fresh rig for each
// case, without a fixture.
struct GameAdsManagerFixture : ::testing::Test, AdsRig
{
};

// With a 40 second cooldown, a request at 30 seconds still has 10 to wait and goes straight to its
// continuation. At 40 it is shown and the count begins again, so a request 30 seconds later is
// held back too.
TEST_F(GameAdsManagerFixture, TheCooldownRunsOnRealTimeFromStartAndAfterEachInterstitial)
{
    Start();
    rig.publisher.SetInterstitialAvailable(true);
    EXPECT_FLOAT_EQ(manager->InterstitialTimeOut(), 40.0f);

    rig.runtime.GetClock().SetTimeScale(0.0f);  // a paused game still counts the cooldown down
    RunRealSeconds(30);
    manager->TryShowInterstitialVideo(RecordContinue());
    EXPECT_EQ(trace, Trace{"continue"});
    EXPECT_EQ(rig.publisher.CallCount("ShowInterstitial"), 0u);

    RunRealSeconds(10);
    trace.clear();
    manager->TryShowInterstitialVideo(RecordContinue());
    EXPECT_EQ(rig.publisher.CallCount("ShowInterstitial"), 1u);
    // Closed at once by the script: the continuation first, then the announcement and a new cooldown.
    EXPECT_EQ(trace, (Trace{"continue", "FinishInterstitial"}));
    EXPECT_FLOAT_EQ(manager->InterstitialTimeOut(), 40.0f);

    RunRealSeconds(30);  // requested 30 seconds after the last one
    manager->TryShowInterstitialVideo(RecordContinue());
    EXPECT_EQ(rig.publisher.CallCount("ShowInterstitial"), 1u);
}

TEST_F(GameAdsManagerFixture, AServiceThatReportsItsStartLateStartsTheCooldownThen)
{
    Start(nullptr, false);  // start-up gave up waiting for the service
    EXPECT_FLOAT_EQ(manager->InterstitialTimeOut(), 0.0f);
    rig.publisher.FireInitFinished();
    EXPECT_FLOAT_EQ(manager->InterstitialTimeOut(), 40.0f);
    // The manager has taken its listener off after the one report it was waiting for.
    EXPECT_EQ(rig.publisher.InitFinishedListenerCount(), 0u);
}

TEST_F(GameAdsManagerFixture, AnInterstitialRunsItsContinuationOnceWhenItCloses)
{
    Start(R"({"interstitial_timeout": 5})");
    rig.publisher.SetInterstitialAvailable(true);
    rig.publisher.SetInterstitialDelivery(Platform::ScriptedDelivery::NextFrame);
    RunRealSeconds(5);
    manager->TryShowInterstitialVideo(RecordContinue());
    EXPECT_TRUE(trace.empty());
    // A frame of zero length delivers the scripted close without moving the clock, so the new
    // cooldown can be compared with exactly 5.
    rig.runtime.RunFrame(0.0);
    EXPECT_EQ(trace, (Trace{"continue", "FinishInterstitial"}));
    EXPECT_FLOAT_EQ(manager->InterstitialTimeOut(), 5.0f);
    // Further frames must not run the continuation or the announcement a second time.
    rig.runtime.RunFrames(3);
    EXPECT_EQ(trace.size(), 2u);
}

// Each case sets all three switches, so exactly one reason is at work at a time. SkipInters()
// answers for the grace period alone: it stays false for the cross-promotion match and for the
// missing advert.
TEST_F(GameAdsManagerFixture, HeldBackInterstitialsRunTheContinuationAtOnce)
{
    struct Case
    {
        const char* What;
        bool CrossPromoMatch;
        bool GracePeriod;
        bool PublisherCanShow;
    };
    const Case cases[] = {
        {"cross-promotion match", true, false, true},
        {"grace period of a new install", false, true, true},
        {"none to show", false, false, false},
    };
    Start(R"({"interstitial_timeout": 1, "enable_interstitial_grace_period": true, "interstitial_grace_period_in_sec": 300})");
    // Uses up the one second cooldown, which would otherwise hold back every case and hide the
    // reason under test.
    RunRealSeconds(1);
    for (const Case& c : cases)
    {
        crossPromo.Active = c.CrossPromoMatch;
        rig.playerData.Get<Data::AdsData>().IsInterGradePeriodOver = !c.GracePeriod;
        rig.publisher.SetInterstitialAvailable(c.PublisherCanShow);
        trace.clear();
        manager->TryShowInterstitialVideo(RecordContinue());
        EXPECT_EQ(trace, Trace{"continue"}) << c.What;
        EXPECT_EQ(manager->SkipInters(), c.GracePeriod) << c.What;
    }
    EXPECT_EQ(rig.publisher.CallCount("ShowInterstitial"), 0u);
}

// A ticket is preferred even though a video is ready: 3 tickets become 2 and the publisher is not
// asked. The first cooldown has run out by then, so the 40 seconds seen afterwards come from using
// the ticket.
TEST_F(GameAdsManagerFixture, ATicketReplacesTheVideoAndHoldsBackTheNextInterstitial)
{
    Start();
    rig.publisher.SetRewardedVideoAvailable(true);
    rig.publisher.SetInterstitialAvailable(true);
    RunRealSeconds(40);
    SetTickets(3);

    manager->TryShowRewardedVideo(RecordReward(), "FreeUpgrade");
    EXPECT_EQ(trace, Trace{"earned"});  // and no FinishRewarded: no video was watched
    EXPECT_EQ(rig.inventory.Get(InventoryType::Skipits), 2.0);
    EXPECT_EQ(rig.publisher.CallCount("ShowRewardedVideo"), 0u);
    EXPECT_FLOAT_EQ(manager->InterstitialTimeOut(), 40.0f);

    manager->TryShowInterstitialVideo(RecordContinue());
    EXPECT_EQ(rig.publisher.CallCount("ShowInterstitial"), 0u);
}

// Start() leaves the wallet without tickets and no video is made available, so both ways to a
// reward are closed. The caller still gets its answer at once and is not left waiting on the
// popup.
TEST_F(GameAdsManagerFixture, WithoutATicketOrAVideoTheLoadingPopupOpensAndTheCallerHearsNo)
{
    Start();
    manager->TryShowRewardedVideo(RecordReward(), "ExtraLife");
    EXPECT_EQ(loadingPopup.Opened, 1);
    EXPECT_EQ(trace, Trace{"not earned"});
    EXPECT_EQ(rig.publisher.CallCount("ShowRewardedVideo"), 0u);
}

TEST(GameAdsManager, ARewardedVideoReportsItsOutcomeThenAnnouncesAWatchedOne)
{
    struct Case
    {
        const char* What;
        const char* Config;
        bool IsWatched;
        Trace Expected;
        float CooldownAfter;
    };
    const Case cases[] = {
        {"watched", nullptr, true, {"earned", "FinishRewarded"}, 40.0f},
        {"watched, no new cooldown", R"({"need_set_interstital_time_out_after_rewarded": false})", true, {"earned", "FinishRewarded"}, 0.0f},
        {"cut short", nullptr, false, {"not earned"}, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.What);
        AdsRig run;
        run.Start(c.Config);
        run.rig.publisher.SetRewardedVideoAvailable(true);
        run.rig.publisher.SetRewardedVideoOutcome(c.IsWatched, Platform::ScriptedDelivery::NextFrame);
        // Lets the starting cooldown run out first, so any time left at the end was set by the
        // video itself.
        run.RunRealSeconds(40);
        run.manager->TryShowRewardedVideo(run.RecordReward(), "OfflineDouble");
        EXPECT_TRUE(run.trace.empty());
        run.rig.runtime.RunFrame(0.0);
        EXPECT_EQ(run.trace, c.Expected);
        // Has to be fatal, because the next line reads the last recorded call.
        ASSERT_EQ(run.rig.publisher.CallCount("ShowRewardedVideo"), 1u);
        EXPECT_EQ(run.rig.publisher.Calls().back().Arguments, Trace{"OfflineDouble"});
        EXPECT_FLOAT_EQ(run.CooldownLeft(), c.CooldownAfter);
    }
}

TEST_F(GameAdsManagerFixture, AContinuationThatRaisesIsLoggedAndTheBookkeepingGoesOn)
{
    Start();
    rig.publisher.SetRewardedVideoAvailable(true);
    rig.publisher.SetInterstitialAvailable(true);
    RunRealSeconds(40);
    Platform::LogCapture capture;
    // Takes any arguments, so the same lambda serves as a reward callback with a bool and as a
    // continuation without one.
    auto raise = [](auto...) { throw std::runtime_error("caller bug"); };

    // Four calls and four raises: the watched video, the interstitial held back by the cooldown,
    // the one shown 40 seconds later, and the ticket. Both finish signals still go out and the
    // ticket is still spent, so an exception from the caller stops neither.
    manager->TryShowRewardedVideo(raise, "Chest");
    manager->TryShowInterstitialVideo(raise);  // held back by the cooldown the video restarted
    RunRealSeconds(40);
    manager->TryShowInterstitialVideo(raise);
    SetTickets(1);
    manager->TryShowRewardedVideo(raise, "Chest");

    EXPECT_EQ(trace, (Trace{"FinishRewarded", "FinishInterstitial"}));
    EXPECT_EQ(rig.inventory.Get(InventoryType::Skipits), 0.0);
    EXPECT_EQ(capture.Count("[GameAdsManager] An advert continuation raised: caller bug"), 4u);
}

// The video is due to end on the next frame, but the manager is destroyed before that. Neither the
// reward callback nor FinishRewarded may follow. The manager pointer dangles from the destruction
// on.
TEST_F(GameAdsManagerFixture, AnAdvertEndingAfterTheManagerIsGoneIsDropped)
{
    Start();
    rig.publisher.SetRewardedVideoAvailable(true);
    rig.publisher.SetRewardedVideoOutcome(true, Platform::ScriptedDelivery::NextFrame);
    manager->TryShowRewardedVideo(RecordReward(), "Retry");
    rig.runtime.DestroyImmediate(manager->GetSceneObject());
    rig.runtime.RunFrame();
    EXPECT_TRUE(trace.empty());
}

TEST_F(GameAdsManagerFixture, TheGracePeriodCountsRunningTimeInTenSecondStepsAcrossRestartsAndEndsForGood)
{
    Start(R"({"enable_interstitial_grace_period": true, "interstitial_grace_period_in_sec": 300})");
    // This reference stays valid when the manager is replaced, because the record belongs to the
    // rig's player data.
    Data::AdsData& ads = rig.playerData.Get<Data::AdsData>();
    ads.IsInterGradePeriodOver = false;  // what start-up does on a first launch
    rig.runtime.GetClock().SetTimeScale(0.0f);

    RunRealSeconds(9);
    EXPECT_FLOAT_EQ(ads.TimeWithoutInters, 0.0f);
    RunRealSeconds(1);
    EXPECT_FLOAT_EQ(ads.TimeWithoutInters, 10.0f);
    // Throws away whatever was not flushed, so finding the 10 in the store proves that the step
    // was really written.
    rig.store.DropUnflushed();
    EXPECT_NE(rig.store.GetString("OrbBurst_AdsData").find("\"TimeWithoutInters\":10"), std::string::npos);

    // A restart: a new gate over the saved record carries on from what was counted.
    rig.runtime.DestroyImmediate(manager->GetSceneObject());
    manager = &MakeManager();
    // The new manager adds 28 full steps in 285 seconds, which makes 10 + 280 = 290, and the
    // period is still on. Five more seconds complete the step to 300 and end it.
    RunRealSeconds(285);
    EXPECT_TRUE(manager->SkipInters());
    RunRealSeconds(5);
    EXPECT_FLOAT_EQ(ads.TimeWithoutInters, 300.0f);
    EXPECT_TRUE(ads.IsInterGradePeriodOver);
    EXPECT_FALSE(manager->SkipInters());
    EXPECT_NE(rig.store.GetString("OrbBurst_AdsData").find("\"IsInterGradePeriodOver\":true"), std::string::npos);

    // Once over, the period stops counting and does not come back.
    RunRealSeconds(60);
    EXPECT_FLOAT_EQ(ads.TimeWithoutInters, 300.0f);
    EXPECT_FALSE(manager->SkipInters());
}

// Supplies the level facts that the analytics manager asks for: a fixed level number and empty
// attempt facts.
class FakeLevels final : public Platform::Object, public Stats::IAnalyticsLevelSource
{
public:
    std::int32_t GetCurrentLevelNum() const override { return 3; }
    Stats::LevelAttemptFacts GetLevelAttemptFacts() const override { return {}; }
};

TEST_F(GameAdsManagerFixture, TheAdvertCountersCountWatchedVideosAndShownInterstitialsButNoTickets)
{
    Platform::RecordingEngineAnalytics engine;
    FakeLevels levels;
    Stats::AnalyticsManager analytics;
    rig.runtime.SetService<Platform::EngineAnalytics>(&engine);
    // The engine service and the level source are put in place before Start(), and analytics is
    // injected after it, once the container has been set up.
    rig.AddOptional(levels);
    Start();
    rig.container.Inject(&analytics);
    analytics.Init();
    rig.publisher.SetRewardedVideoAvailable(true);
    rig.publisher.SetInterstitialAvailable(true);

    // Asked for straight after the start, with the cooldown still at 40: that wait applies to
    // interstitials and not to rewarded videos. It also comes before SetTickets(), since a ticket
    // would be used in place of the video.
    manager->TryShowRewardedVideo(RecordReward(), "FreeDiamonds");
    SetTickets(1);
    manager->TryShowRewardedVideo(RecordReward(), "FreeDiamonds");
    // The ticket has just restarted the cooldown, so it has to run out before the interstitial can
    // be shown.
    RunRealSeconds(40);
    manager->TryShowInterstitialVideo(RecordContinue());
    rig.store.DropUnflushed();

    EXPECT_EQ(rig.store.GetInt("show_rewarded"), 1);
    EXPECT_EQ(rig.store.GetInt("show_interstitial"), 1);
}

}  // namespace
}  // namespace Game::Ads
