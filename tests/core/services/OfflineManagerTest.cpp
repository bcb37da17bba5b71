/*
 * Checks how coins build up while the player is away, when the welcome-back popup offers them and
 * what gets stored. Most tests take focus away, move a settable clock, give focus back and enter
 * the menu state: leaving stamps and saves the payout time, returning works out the coins, and
 * entering Waiting opens the popup. A second fixture adds a scripted network clock, whose answer
 * makes the manager work the coins out again. Saved data and the clock must be in place before
 * Init(), which counts from them.
 */
#include "src/core/services/OfflineManager.h"

#include "src/core/data/OfflineData.h"
#include "src/core/data/UpgradeData.h"
#include "src/core/services/IWelcomeBackPopupOpener.h"
#include "src/core/states/GameState.h"
#include "src/frameworks/signals/catalogue/AppSignals.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"
#include "tests/core/services/ServicesRig.h"

#include "src/core/time/TimeManager.h"
#include "src/frameworks/injection/CancellationRoot.h"

#include "platform/net/ManualReachability.h"
#include "platform/net/ScriptedTcpClient.h"
#include "platform/storage/JsonRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace Game::Offline
{
namespace
{

using GameStates::GameState;
using Testing::At;

// Stands in for the screens by counting requests, so a test can tell no offer, one offer and a
// repeated offer apart.
class CountingPopup final : public Platform::Object, public IWelcomeBackPopupOpener
{
public:
    void OpenWelcomeBackPopup() override { ++Opened; }
    int Opened = 0;
};

// Whole seconds of this size are exact in a double, so payout times can be compared with
// EXPECT_EQ.
double UnixSeconds(Platform::DateTime time) { return static_cast<double>(time.UnixSeconds()); }

const Platform::DateTime Now = At(2024, 3, 5, 12);

struct OfflineFixture : ::testing::Test
{
    // The manager is declared after the rig and the popup, so it is destroyed first, while the
    // signals and the popup it was given still exist.
    Testing::ServicesRig rig;
    CountingPopup popup;
    OfflineManager manager;

    /// Starts the manager as the installer would, with `savedPayout` as the stored last payout (0: none).
    void Start(double savedPayout, std::int32_t upgradeLevel = 0, bool withPopup = true)
    {
        if (withPopup)
            rig.AddOptional(popup);
        rig.Start();
        rig.SetNow(Now);
        if (upgradeLevel > 0)
            rig.playerData.Get<Data::UpgradeData>().Set(Data::UpgradeType::OfflineCoinMultiplier, upgradeLevel);
        // Zero leaves the record untouched, so Init() meets the data of a first start; another
        // value acts as the time an earlier session saved.
        if (savedPayout != 0.0)
            rig.playerData.Get<Data::OfflineData>().LastPayoutTime = savedPayout;
        rig.container.RegisterInstance(Kestrane::InjectionFramework::ContainerRegistry(manager));
        rig.container.Inject(&manager);
        manager.Init();
    }

    void Focus(bool hasFocus) { rig.hub.Get<Signals::ApplicationFocusStatusChangedSignal>().Dispatch(hasFocus); }
    void Pause(bool paused) { rig.hub.Get<Signals::ApplicationPauseStatusChangedSignal>().Dispatch(paused); }
    // The state being left is given as GameOver whatever came before, so the tests vary just the
    // state being entered.
    void Enter(GameState next) { rig.hub.Get<Signals::GameStateChangedSignal>().Dispatch(GameState::GameOver, next); }
    /// Leaves the game, lets the device clock run `minutes`, and comes back.
    void AwayFor(double minutes)
    {
        // Focus goes before the clock moves: leaving stamps the current time, so the other order
        // would stamp the end of the absence and leave no minutes to pay.
        Focus(false);
        rig.SetNow(rig.clock.UtcNow().AddSeconds(minutes * 60.0));
        Focus(true);
    }
    // Reads the saved text rather than the live object, so it tells whether a save took place; the
    // tests take empty text as no save.
    std::string StoredOfflineRecord() const { return rig.store.GetString("OrbBurst_OfflineData"); }
};

TEST_F(OfflineFixture, EarningsGrowWithTheMinutesAwayAndTheUpgradeUpToTheCap)
{
    struct Case
    {
        double MinutesAway;
        std::int32_t UpgradeLevel;
        double Coins;
    };
    // The rows fit 2.91 coins a minute, plus a tenth of that per upgrade level, over at most 180
    // whole minutes and with nothing below six. Level 10 doubles the rate: 2.91 x 2 x 180 =
    // 1047.6, cut to 1047. Three days pay the same 523 as three hours.
    const Case cases[] = {
        {5.9, 0, 0},        // whole minutes: still five
        {6, 0, 17},         // 2.91 x 6 = 17.46
        {10, 0, 29},
        {180, 0, 523},      // 523.8 cut toward zero
        {3 * 24 * 60, 0, 523},
        {180, 10, 1047},
        {10, 5, 43},        // 2.91 x 1.5 x 10 = 43.65
    };
    for (const Case& c : cases)
    {
        // Each row gets its own rig, hiding the fixture's, so no upgrade level or payout time
        // carries over from the row before.
        Testing::ServicesRig rig;
        rig.Start();
        rig.SetNow(Now);
        rig.playerData.Get<Data::UpgradeData>().Set(Data::UpgradeType::OfflineCoinMultiplier, c.UpgradeLevel);
        rig.playerData.Get<Data::OfflineData>().LastPayoutTime = UnixSeconds(Now) - c.MinutesAway * 60.0;
        OfflineManager offline;
        rig.container.Inject(&offline);
        offline.Init();
        EXPECT_EQ(static_cast<double>(offline.GetCoinsAvailable()), c.Coins)
            << c.MinutesAway << " min at level " << c.UpgradeLevel;
    }
}

TEST_F(OfflineFixture, TenMinutesAwayOffersTheCoinsOnTheNextMenu)
{
    Start(0.0);
    AwayFor(10);
    EXPECT_EQ(popup.Opened, 0);
    Enter(GameState::Waiting);
    EXPECT_EQ(popup.Opened, 1);
    EXPECT_EQ(static_cast<double>(manager.GetCoinsAvailable()), 29.0);

    // Collecting pays out and starts counting again from now.
    manager.ResetPayout(true);
    // No minutes have passed since the reset, so the next menu entry has nothing to offer and the
    // count stays at one.
    EXPECT_EQ(static_cast<double>(manager.GetCoinsAvailable()), 0.0);
    Enter(GameState::Waiting);
    EXPECT_EQ(popup.Opened, 1);
}

// Five minutes at 2.91 would come to 14.55, so the missing offer is due to the minimum absence and
// not to rounding.
TEST_F(OfflineFixture, FiveMinutesAwayOffersNothing)
{
    Start(0.0);
    AwayFor(5);
    Enter(GameState::Waiting);
    EXPECT_EQ(popup.Opened, 0);
}

// The coins for 30 minutes must stay on offer through the four other states until Waiting comes.
TEST_F(OfflineFixture, OnlyTheMenuStateOffersTheCoins)
{
    Start(0.0);
    AwayFor(30);
    for (GameState state : {GameState::StartPlay, GameState::Playing, GameState::Paused, GameState::GameOver})
        Enter(state);
    EXPECT_EQ(popup.Opened, 0);
    Enter(GameState::Waiting);
    EXPECT_EQ(popup.Opened, 1);
}

// The clock moves an hour with no focus or pause signal, so no return works out coins for the
// popup. The direct question gives 2.91 x 60 = 174.6, cut to 174.
TEST_F(OfflineFixture, CoinsDoNotGrowWhileTheGameStaysInFront)
{
    Start(0.0);
    rig.SetNow(Now.AddSeconds(60 * 60.0));
    Enter(GameState::Waiting);
    EXPECT_EQ(popup.Opened, 0);
    // Asked directly, the time since the start counts; the popup only offers what the return worked out.
    EXPECT_EQ(static_cast<double>(manager.GetCoinsAvailable()), 174.0);
}

TEST_F(OfflineFixture, LeavingStartsTheTimeAwayAndSavesIt)
{
    Start(0.0);
    EXPECT_TRUE(StoredOfflineRecord().empty());  // a first start saves nothing
    // The 90 seconds set the moment of leaving apart from the start, so the checks below show
    // which of the two was stamped.
    rig.SetNow(Now.AddSeconds(90.0));
    Focus(false);
    EXPECT_EQ(manager.LastPayoutTime(), UnixSeconds(Now) + 90.0);
    auto stored = Platform::JsonRecord::FromText<Data::OfflineData>(StoredOfflineRecord());
    ASSERT_TRUE(stored.HasValue());
    EXPECT_EQ(stored.Value.LastPayoutTime, UnixSeconds(Now) + 90.0);
}

// Leaving again with unpaid coins must not restamp the payout time, or the first ten minutes would
// be lost. The second return counts 10 + 5 = 15 minutes: 2.91 x 15 = 43.65, cut to 43.
TEST_F(OfflineFixture, CoinsNotYetCollectedSurviveAnotherLossOfFocus)
{
    Start(0.0);
    AwayFor(10);
    ASSERT_EQ(static_cast<double>(manager.OfflineCoins()), 29.0);

    // Away again before the menu offered them: the time away still counts from the first leave.
    Focus(false);
    EXPECT_EQ(manager.LastPayoutTime(), UnixSeconds(Now));
    EXPECT_EQ(static_cast<double>(manager.OfflineCoins()), 29.0);
    rig.SetNow(rig.clock.UtcNow().AddSeconds(5 * 60.0));
    Focus(true);
    EXPECT_EQ(static_cast<double>(manager.OfflineCoins()), 43.0);  // 15 minutes
    Enter(GameState::Waiting);
    EXPECT_EQ(popup.Opened, 1);

    // Collected: the next leave starts a new time away, saved for a cold start.
    manager.ResetPayout(true);
    rig.SetNow(rig.clock.UtcNow().AddSeconds(60.0));
    Focus(false);
    EXPECT_EQ(manager.LastPayoutTime(), UnixSeconds(Now) + 16 * 60.0);
    // With unflushed writes dropped, the new data manager finds the time only if leaving flushed
    // it. The 16 minutes are 10 + 5 before collecting and 1 after.
    rig.store.DropUnflushed();
    Data::PlayerDataManager restarted;
    EXPECT_EQ(restarted.Get<Data::OfflineData>().LastPayoutTime, UnixSeconds(Now) + 16 * 60.0);
}

// No focus signal is sent, so the save and the 58 coins (2.91 x 20 = 58.2) come from the pause
// signal alone.
TEST_F(OfflineFixture, ASystemPauseCountsAsLeavingAndResumingAsComingBack)
{
    Start(0.0);
    Pause(true);
    EXPECT_FALSE(StoredOfflineRecord().empty());
    rig.SetNow(Now.AddSeconds(20 * 60.0));
    Pause(false);
    Enter(GameState::Waiting);
    EXPECT_EQ(popup.Opened, 1);
    EXPECT_EQ(static_cast<double>(manager.GetCoinsAvailable()), 58.0);
}

// Nothing is left or resumed here: Init() itself must work out the coins from the stored time, or
// the first menu would have no offer. 2.91 x 30 = 87.3, cut to 87.
TEST_F(OfflineFixture, AColdStartCountsFromTheLastSavedReset)
{
    Start(UnixSeconds(Now) - 30 * 60.0);
    Enter(GameState::Waiting);
    EXPECT_EQ(popup.Opened, 1);
    EXPECT_EQ(static_cast<double>(manager.GetCoinsAvailable()), 87.0);
}

// The popup opener is optional. Entering the menu without one must neither fail nor use up the
// coins.
TEST_F(OfflineFixture, WithoutTheScreensTheCoinsAreStillCounted)
{
    Start(UnixSeconds(Now) - 30 * 60.0, 0, false);
    Enter(GameState::Waiting);
    EXPECT_EQ(static_cast<double>(manager.GetCoinsAvailable()), 87.0);
}

// The argument is in minutes, and it is the stored payout time that moves, not the rig's clock.
// The result is a full 180-minute absence.
TEST_F(OfflineFixture, SendingTheClockBackMovesTheLastPayoutAndSavesIt)
{
    Start(0.0);
    manager.DEBUG_SendClockBack(180);
    EXPECT_EQ(manager.LastPayoutTime(), UnixSeconds(Now) - 180 * 60.0);
    EXPECT_EQ(rig.playerData.Get<Data::OfflineData>().LastPayoutTime, UnixSeconds(Now) - 180 * 60.0);
    EXPECT_FALSE(StoredOfflineRecord().empty());
    EXPECT_EQ(static_cast<double>(manager.GetCoinsAvailable()), 523.0);
}

// The game clock follows the device clock until network time arrives; then the coins are worked out
// again on the trusted time.
struct OfflineNetworkTimeFixture : OfflineFixture
{
    Platform::ManualReachability reachability{true};
    Platform::ScriptedTcpClient tcp{rig.runtime};
    std::unique_ptr<Utils::TimeManager> timeManager;  // last: goes before the client it asked

    void SetUp() override
    {
        // The cancellation root is shared by all tests in the process, so it is reset on both
        // sides of each one.
        Kestrane::InjectionFramework::CancellationRoot::ResetForTests();
        rig.runtime.SetService<Platform::Reachability>(&reachability);
        rig.runtime.SetService<Platform::TcpClient>(&tcp);
        rig.runtime.GetResources().RegisterText("NetworkTimeSettings",
                                                R"({"NistServer":"daytime.test","TimeServers":["https://first.test/"]})");
    }
    void TearDown() override
    {
        timeManager.reset();
        Kestrane::InjectionFramework::CancellationRoot::ResetForTests();
    }

    /// Starts the manager on the device clock reading `deviceNow`, as a cold start does, and the network
    /// clock, whose answer `networkNow` arrives a few frames later.
    void StartWithNetworkTime(double savedPayout, Platform::DateTime deviceNow, Platform::DateTime networkNow)
    {
        rig.AddOptional(popup);
        rig.Start();
        rig.SetNow(deviceNow);
        rig.playerData.Get<Data::OfflineData>().LastPayoutTime = savedPayout;
        timeManager = std::make_unique<Utils::TimeManager>();
        rig.container.RegisterInstance(Kestrane::InjectionFramework::ContainerRegistry(*timeManager));
        rig.container.RegisterInstance(Kestrane::InjectionFramework::ContainerRegistry(manager));
        rig.container.Inject(timeManager.get());
        // The game clock is injected once the time manager is registered, so that it can find it.
        rig.container.Inject(rig.gameTime);
        rig.container.Inject(&manager);
        manager.Init();
        rig.gameTime->Init();  // hears the answer after the offline manager
        tcp.ScriptReply("\n60374 " + DaytimeDate(networkNow) + " 50 0 0 706.4 UTC(NIST) * \n", 2);
        // Comes last, when the reply is scripted and the listeners are in place, so the answer
        // cannot arrive before someone hears it.
        timeManager->Init();
    }
    static std::string DaytimeDate(Platform::DateTime t)
    {
        // Pads to two digits, as the fixed-width reply needs: 5 March 2024 at noon becomes
        // "24-03-05 12:00:00".
        const auto two = [](int value) { return std::string(value < 10 ? "0" : "") + std::to_string(value); };
        return two(t.Year() % 100) + "-" + two(t.Month()) + "-" + two(t.Day()) + " " + two(t.Hour()) + ":" +
               two(t.Minute()) + ":" + two(t.Second());
    }
    // Both callers assert the result, so a network time that never arrives ends the test there
    // instead of comparing coins still counted on the device clock.
    bool RunUntilNetworkTime() { return rig.runtime.RunUntil([this] { return timeManager->IsCached(); }, 60); }
};

TEST_F(OfflineNetworkTimeFixture, ADeviceClockSetAheadPaysNothingOnceNetworkTimeArrives)
{
    // The device clock sees 180 + 5 = 185 minutes, capped at 180. Network time leaves the true
    // five, below the minimum, so the coins already worked out must be taken back before the menu
    // offers them.
    StartWithNetworkTime(UnixSeconds(Now) - 5 * 60.0, Now.AddSeconds(3 * 3600.0), Now);
    ASSERT_EQ(static_cast<double>(manager.OfflineCoins()), 523.0) << "on the device clock, three hours away";

    ASSERT_TRUE(RunUntilNetworkTime());

    EXPECT_EQ(static_cast<double>(manager.OfflineCoins()), 0.0);
    EXPECT_EQ(static_cast<double>(manager.GetCoinsAvailable()), 0.0);
    Enter(GameState::Waiting);
    EXPECT_EQ(popup.Opened, 0);
}

TEST_F(OfflineNetworkTimeFixture, ATrueAbsenceIsStillPaidOnNetworkTime)
{
    // The device clock lags: network time tells of a longer absence than the device did.
    StartWithNetworkTime(UnixSeconds(Now) - 30 * 60.0, Now.AddSeconds(-20 * 60.0), Now);
    // Device time is 20 minutes behind, so it sees 30 - 20 = 10 minutes; network time then raises
    // the absence to the full 30.
    ASSERT_EQ(static_cast<double>(manager.OfflineCoins()), 29.0);

    ASSERT_TRUE(RunUntilNetworkTime());

    EXPECT_EQ(static_cast<double>(manager.OfflineCoins()), 87.0);
    Enter(GameState::Waiting);
    EXPECT_EQ(popup.Opened, 1);
}

TEST_F(OfflineFixture, APayoutTimeAheadOfNowPaysNothingAndDoesNotHoldBackTheNextAbsence)
{
    // Saved while the device clock ran a day ahead; the trusted clock is a day behind that.
    Start(UnixSeconds(Now) + 24 * 60 * 60.0);
    Enter(GameState::Waiting);
    EXPECT_EQ(popup.Opened, 0);
    EXPECT_EQ(static_cast<double>(manager.GetCoinsAvailable()), 0.0);

    AwayFor(10);  // counted from leaving, not from the day-ahead time
    EXPECT_EQ(static_cast<double>(manager.GetCoinsAvailable()), 29.0);
    Enter(GameState::Waiting);
    EXPECT_EQ(popup.Opened, 1);
}

// The fixture's own manager is never injected or initialised here, so a saved record could come
// only from the destroyed one still hearing the signal.
TEST_F(OfflineFixture, ADestroyedManagerNoLongerListens)
{
    {
        OfflineManager local;
        rig.Start();
        rig.container.Inject(&local);
        local.Init();
    }
    Focus(false);
    EXPECT_TRUE(StoredOfflineRecord().empty());
}

}  // namespace
}  // namespace Game::Offline
