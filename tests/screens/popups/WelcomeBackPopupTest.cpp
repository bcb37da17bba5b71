/*
 * Checks the offer of coins earned while away: collecting them, doubling them with a video, and
 * leaving them on offer when no video pays. Each test starts with 250 coins waiting, opens the
 * popup by hand or through the offline manager, then compares the wallet with what the offline
 * manager still offers. The two belong together: coins paid out must be gone from the offer, and
 * coins not paid must still be there.
 */
#include "tests/screens/popups/PopupsFixture.h"

#include "src/screens/popups/RewardedVideoLoadingPopup.h"
#include "src/screens/popups/WelcomeBackPopup.h"

#include "src/screens/components/RVButton.h"

#include "src/core/config/GameCoreConfig.h"
#include "src/core/config/RemoteConfigsManager.h"
#include "src/core/data/InventoryType.h"
#include "src/core/data/UpgradeData.h"
#include "src/core/data/UpgradeType.h"
#include "src/core/numbers/SuperNumber.h"
#include "src/core/services/ItemPlacement.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace UI::Popups::Testing
{
namespace
{

using Game::Data::InventoryType;

class WelcomeBackPopupTest : public PopupsFixture
{
protected:
    void SetUp() override
    {
        PopupsFixture::SetUp();
        // 2.5 coins a minute for 100 minutes away: 250 coins.
        rig.core.remoteConfigs.GameCoreConfig().OfflineBonusCoinsPerMinute = 2.5f;
        offline.DEBUG_SendClockBack(100);
    }
    Platform::UI::Button* DoubleButton(const WelcomeBackPopup& popup) const { return popup.doubleCollectButton->Button(); }
    /// The popup's own reports: incoming coins with their context.
    std::vector<RecordingReporter::Sent> CoinReports() const
    {
        // Leaves out spending and other items, so that a count of 1 means the coins were reported
        // as income just once.
        std::vector<RecordingReporter::Sent> found;
        for (const RecordingReporter::Sent& sent : reporter.Transactions)
            if (sent.ItemName == InventoryType::Coin && sent.Direction == Platform::TransactionType::In)
                found.push_back(sent);
        return found;
    }
};

TEST_F(WelcomeBackPopupTest, CollectingPaysTheOfflineCoinsOnce)
{
    for (const bool byBackground : {false, true})
    {
        SCOPED_TRACE(byBackground ? "background" : "collect button");
        // Collecting in the round before started the offline clock again, so the time away has to
        // be set anew. In the first round it follows the same call in SetUp(), and the offer is
        // still expected to be 250: the calls must not add up.
        offline.DEBUG_SendClockBack(100);
        const double before = Balance(InventoryType::Coin);
        const std::size_t coinSounds = Plays("PowerUpActivatedCoin");
        WelcomeBackPopup& popup = Open<WelcomeBackPopup>();
        EXPECT_EQ(popup.coinsEarnedText->GetText(), "250");
        Tap(byBackground ? popup.backgroundButton.Get() : popup.collectButton.Get());
        // The second call must find nothing left to pay; otherwise the balance would rise by 500
        // and the sound would play twice.
        popup.Collect();  // again, while it closes
        Settle();
        EXPECT_FALSE(popup.IsVisible());
        EXPECT_DOUBLE_EQ(Balance(InventoryType::Coin) - before, 250.0);
        EXPECT_DOUBLE_EQ(static_cast<double>(offline.GetCoinsAvailable()), 0.0) << "the offline clock starts again";
        EXPECT_EQ(Plays("PowerUpActivatedCoin") - coinSounds, 1u);
    }
    // One burst for each round, despite the two calls to Collect() in it. The 100 pieces for 250
    // coins show that the burst's size is not the amount paid.
    ASSERT_EQ(burst.Bursts.size(), 2u);
    EXPECT_EQ(burst.Bursts[0].Position, (Platform::Vector3{0.0f, 3.0f, 0.0f}));
    EXPECT_EQ(burst.Bursts[0].Count, 100);
    EXPECT_EQ(burst.Bursts[0].Type, InventoryType::Coin);
}

TEST_F(WelcomeBackPopupTest, ReportsTheCollectionWithTheOfflineUpgradeInItsContext)
{
    rig.core.playerData.Get<Game::Data::UpgradeData>().Set(Game::Data::UpgradeType::OfflineCoinMultiplier, 1);
    offline.DEBUG_SendClockBack(100);
    // Read before collecting, since the offer falls to 0 once it is paid.
    const double coins = static_cast<double>(offline.GetCoinsAvailable());
    WelcomeBackPopup& popup = Open<WelcomeBackPopup>();
    // Drops what was reported up to the opening, so that only the collection is looked at.
    reporter.Transactions.clear();
    popup.Collect();

    const std::vector<RecordingReporter::Sent> reports = CoinReports();
    ASSERT_EQ(reports.size(), 1u);
    const RecordingReporter::Sent& sent = reports[0];
    EXPECT_DOUBLE_EQ(sent.Amount, coins);
    // The reported balance is the one after the payment, with the new coins already in it.
    EXPECT_DOUBLE_EQ(sent.Balance, Balance(InventoryType::Coin));
    EXPECT_EQ(sent.Type, Platform::ItemType::SoftCurrency);
    EXPECT_EQ(sent.Placement, Game::Inventory::ItemPlacement::offline);
    EXPECT_EQ(sent.Money, Game::Stats::IItemTransactionReporter::Currency::Coins);
    ASSERT_EQ(sent.Context.size(), 1u);
    EXPECT_EQ(sent.Context[0].Key, "offline_earnings_percent");
    // Level 1 of the upgrade is reported as 110 percent, as text and not as a number.
    EXPECT_EQ(std::get<std::string>(sent.Context[0].Value), "110_percent");
}

TEST_F(WelcomeBackPopupTest, AWatchedVideoPaysTwiceAndAMissedOnePaysNothing)
{
    rig.core.publisher.SetRewardedVideoAvailable(true, false);
    struct Case
    {
        const char* Name;
        bool Watched;
        double Paid;
        double LeftOnOffer;
    };
    // A watched video pays 2 * 250 = 500 and empties the offer. A missed one pays 0 and keeps the
    // 250 for another time.
    for (const Case c : {Case{"watched", true, 500.0, 0.0}, Case{"not watched", false, 0.0, 250.0}})
    {
        SCOPED_TRACE(c.Name);
        offline.DEBUG_SendClockBack(100);
        rig.core.publisher.SetRewardedVideoOutcome(c.Watched);
        // Clears the calls of the round before, so that exactly one video is expected in each
        // round.
        rig.core.publisher.ClearCalls();
        const double before = Balance(InventoryType::Coin);
        Platform::LogCapture log;
        WelcomeBackPopup& popup = Open<WelcomeBackPopup>();
        Tap(DoubleButton(popup));
        Settle();
        EXPECT_FALSE(popup.IsVisible());
        ASSERT_EQ(rig.core.publisher.CallCount("ShowRewardedVideo"), 1u);
        for (const Platform::PublisherCall& call : rig.core.publisher.Calls())
        {
            if (call.Name == "ShowRewardedVideo")
            {
                EXPECT_EQ(call.Arguments, std::vector<std::string>{"OfflineDouble"});
            }
        }
        EXPECT_DOUBLE_EQ(Balance(InventoryType::Coin) - before, c.Paid);
        EXPECT_DOUBLE_EQ(static_cast<double>(offline.GetCoinsAvailable()), c.LeftOnOffer);
        // Compares two truth values: the error must be logged when the video was not watched and
        // must be absent when it was. The capture is new in each round, so an earlier message
        // cannot count.
        EXPECT_EQ(log.Contains(Platform::LogLevel::Error, "Something went wrong with the RV, bailing!"), !c.Watched);
    }
}

TEST_F(WelcomeBackPopupTest, CoinsCollectedWhileTheVideoPlaysAreNotPaidAgain)
{
    rig.core.publisher.SetRewardedVideoAvailable(true, false);
    // The result arrives a frame later, which leaves a gap in which the coins can be collected
    // while the video is still under way.
    rig.core.publisher.SetRewardedVideoOutcome(true, Platform::ScriptedDelivery::NextFrame);
    const double before = Balance(InventoryType::Coin);
    WelcomeBackPopup& popup = Open<WelcomeBackPopup>();
    Tap(DoubleButton(popup));
    popup.Collect();
    Settle();
    // Collect() takes the 250 first, so the watched video finds nothing to double. Paying for both
    // would give 750 and a second report.
    EXPECT_DOUBLE_EQ(Balance(InventoryType::Coin) - before, 250.0);
    EXPECT_EQ(CoinReports().size(), 1u);
}

TEST_F(WelcomeBackPopupTest, WithoutAVideoTheNoticeShowsAndTheCoinsStayOnOffer)
{
    WelcomeBackPopup& popup = Open<WelcomeBackPopup>();
    // Called directly, so the state of the video button plays no part. No video was made available
    // in this test, which is why the notice appears.
    popup.Double();
    Settle();
    EXPECT_FALSE(popup.IsVisible());
    EXPECT_TRUE(frame->IsVisible<RewardedVideoLoadingPopup>());
    EXPECT_DOUBLE_EQ(static_cast<double>(offline.GetCoinsAvailable()), 250.0);
}

TEST_F(WelcomeBackPopupTest, TheOfflineEarningsOpenItThroughTheOpener)
{
    offline.FocusChanged(true);  // back from 100 minutes away
    offline.ShowScreenIfAny();
    Settle();
    // Stops the test here if the popup did not open, because its screen is used through a pointer
    // below.
    ASSERT_TRUE(frame->IsShown<WelcomeBackPopup>());
    EXPECT_EQ(rig.core.publisher.CallCount("HideCrossPromotion"), 1u);
    // Counted after the opening, so that the difference covers just the offer made when the popup
    // closes.
    const int offers = rig.crossPromo.Calls;
    frame->GetScreen<WelcomeBackPopup>()->Collect();
    Settle();
    EXPECT_EQ(rig.crossPromo.Calls - offers, 1) << "offered again once closed";
}

}  // namespace
}  // namespace UI::Popups::Testing
