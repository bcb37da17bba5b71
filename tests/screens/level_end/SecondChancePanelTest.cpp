/*
 * Checks the second-chance panel's two forms: the first revive, paid with an extra life or a
 * video, and later revives, paid with diamonds at a rising price. Tests set the wallet, the
 * video's outcome and the revive count, open the panel, then press its buttons or call its methods
 * directly. Results are read from the fixture's records of requested revives and retries and from
 * the wallet. An opening accepts one choice, so the table-driven tests close the panel and reset
 * the records they compare between rounds.
 */
#include "tests/screens/level_end/LevelEndFixture.h"

#include "src/screens/components/RVButton.h"

#include "src/core/data/InventoryType.h"

#include "platform/core/Transform.h"
#include "platform/render/Animator.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace UI::Panels::Testing
{
namespace
{

using Game::Data::InventoryType;
using Game::ReviveMode;

class SecondChancePanelTest : public LevelEndFixture
{
protected:
    // The count is written before the panel opens because it decides the form: 0 shows the
    // first-revive root, 1 or more the later one. One frame then runs so that callers see the
    // panel after an update.
    SecondChancePanel& Open(int revivesSoFar)
    {
        rig.levels->TotalRevivesCount = revivesSoFar;
        frame->Open<SecondChancePanel>();
        Frames();
        return Screen<SecondChancePanel>();
    }
    void Close()
    {
        frame->Close<SecondChancePanel>();
        Frames();
    }
    SecondChancePanel& Panel() { return Screen<SecondChancePanel>(); }
    Platform::UI::Button* VideoButton() { return Panel().WatchRewardedAdsButton.Get()->Button(); }
    /// Whether a button's holder is on screen at a size a finger can find.
    static bool IsOffered(Platform::UI::Button* button)
    {
        if (button == nullptr || !button->GetSceneObject().IsActiveInHierarchy())
            return false;
        // An active button may still be shrunk to nothing by its parent while it pops in or out,
        // so being active is not enough. Half size is the dividing line.
        return button->GetTransform().GetParent()->GetLocalScale().x > 0.5f;
    }
};

TEST_F(SecondChancePanelTest, TheFirstReviveOffersWhatThePlayerHasAndRetryOnlyAfterAMoment)
{
    struct Case
    {
        const char* What;
        double Lives;
        bool VideoAvailable;
        const char* LivesText;
    };
    const Case cases[] = {
        {"no lives, no video", 0.0, false, "x0"},
        {"two lives and a video", 2.0, true, "x2"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.What);
        // The fixture lives through both rounds, so the count left by the first would spoil the
        // second.
        retries = 0;
        SetWallet(InventoryType::ExtraLife, c.Lives);
        rig.core.publisher.SetRewardedVideoAvailable(c.VideoAvailable);
        SecondChancePanel& panel = Open(0);
        EXPECT_TRUE(IsShown(panel.FirstReviveRoot));
        EXPECT_FALSE(IsShown(panel.NextReviveRoot));
        EXPECT_EQ(TextOf(panel.CurrentExtraLifeText), c.LivesText);
        // Gives the buttons time to pop in past half size before they are judged as offered or
        // not.
        Seconds(0.6);
        EXPECT_EQ(IsOffered(panel.SpendLifeButton.Get()), c.Lives > 0.0);
        EXPECT_EQ(IsOffered(VideoButton()), c.VideoAvailable);

        EXPECT_FALSE(IsShown(panel.RetryButtonBackground));
        // Called directly, past the hidden button, to show that the method itself refuses an early
        // retry.
        panel.Retry();
        EXPECT_EQ(retries, 0) << "retry is not offered before 1.5 s";
        // With the 0.6 s above this makes 1.6 s, just past the 1.5 s wait.
        Seconds(1.0);
        EXPECT_TRUE(IsShown(panel.RetryButtonBackground));
        EXPECT_TRUE(Press(panel.RetryButtonBackground.Get()));
        // The background and the button both lead to a retry. The second press is still taken by
        // its button, yet the count stays at 1 because the panel has already had its choice.
        EXPECT_TRUE(Press(panel.RetryButton.Get()));
        EXPECT_EQ(retries, 1) << "one choice per opening";
        EXPECT_TRUE(revives.empty());
        Close();
    }
}

TEST_F(SecondChancePanelTest, TheVideoOfferRunsOutAfterAboutSixSeconds)
{
    SecondChancePanel& panel = Open(0);
    Seconds(0.5);
    EXPECT_TRUE(IsOffered(VideoButton()));
    // The waits add up to 0.5, 3.5, 5.6 and 5.9 s. An even drain over about six seconds leaves
    // roughly 2.5/6, or 0.42, at the second check. At 5.6 s the button is still active while it
    // shrinks, and at 5.9 s it is gone.
    EXPECT_GT(panel.WatchRewardedAdsFillImage.Get()->GetFillAmount(), 0.9f);
    Seconds(3.0);
    EXPECT_NEAR(panel.WatchRewardedAdsFillImage.Get()->GetFillAmount(), 0.4f, 0.05f);
    Seconds(2.1);
    EXPECT_TRUE(IsShown(&VideoButton()->GetSceneObject())) << "shrinking";
    Seconds(0.3);
    EXPECT_FALSE(IsShown(&VideoButton()->GetSceneObject()));
}

TEST_F(SecondChancePanelTest, EachRevivePaysItsPriceBeforeItIsRequested)
{
    struct Case
    {
        const char* What;
        int RevivesSoFar;
        ReviveMode Mode;
        // The wallet entry to watch. The video row watches extra lives to show that a video costs
        // none: 2 before and 2 after. The diamond row pays 400 out of 500.
        InventoryType Currency;
        double Before;
        double After;
    };
    const Case cases[] = {
        {"an extra life", 0, ReviveMode::Lifes, InventoryType::ExtraLife, 2.0, 1.0},
        {"a video", 0, ReviveMode::RewardedVideo, InventoryType::ExtraLife, 2.0, 2.0},
        {"diamonds, third later revive", 3, ReviveMode::Diamonds, InventoryType::Diamond, 500.0, 100.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.What);
        revives.clear();
        SetWallet(c.Currency, c.Before);
        std::vector<double> paidWhenAsked;
        // Reads the wallet at the moment the request arrives, which a check after the press could
        // not tell from paying late. The listener refers to variables of this round, so it has to
        // be removed before the round ends.
        rig.core.hub.Get<Game::Signals::SecondChanceRequestedSignal>().AddListener(
            &paidWhenAsked, [&paidWhenAsked, this, &c](ReviveMode) { paidWhenAsked.push_back(Wallet(c.Currency)); });
        // Set before the press. No frame runs between the press and the checks, so the video's
        // answer has to arrive within the press itself.
        rig.core.publisher.SetRewardedVideoOutcome(true);
        SecondChancePanel& panel = Open(c.RevivesSoFar);
        Seconds(0.6);
        Platform::UI::Button* button = c.Mode == ReviveMode::Lifes           ? panel.SpendLifeButton.Get()
                                       : c.Mode == ReviveMode::RewardedVideo ? VideoButton()
                                                                              : panel.SpendDiamondsButton.Get();
        EXPECT_TRUE(Press(button));
        // The second press and the three direct calls try each way of paying again after a choice
        // was made. None of them may add a request or take a second payment.
        Press(button);
        panel.SpendLife();
        panel.SpendDiamonds();
        panel.WatchVideo();
        EXPECT_EQ(revives, std::vector<ReviveMode>{c.Mode}) << "one request per opening";
        EXPECT_EQ(paidWhenAsked, std::vector<double>{c.After}) << "paid before the request";
        EXPECT_EQ(Wallet(c.Currency), c.After);
        EXPECT_EQ(VideoRequests("Retry"), c.Mode == ReviveMode::RewardedVideo ? 1u : 0u);
        rig.core.hub.RemoveAllListeners(&paidWhenAsked);
        // Clears the recorded calls, or the video round's "Retry" request would still be counted
        // in the diamond round, which expects none.
        rig.core.publisher.ClearCalls();
        Close();
    }
}

TEST_F(SecondChancePanelTest, ARefusedVideoLeavesTheOtherChoices)
{
    SetWallet(InventoryType::ExtraLife, 1.0);
    rig.core.publisher.SetRewardedVideoOutcome(false);
    SecondChancePanel& panel = Open(0);
    Seconds(0.6);
    EXPECT_TRUE(Press(VideoButton()));
    // A refusal takes away the video button but does not use up the opening's one choice, so the
    // life can still be spent, taking the wallet from 1 to 0.
    EXPECT_FALSE(IsShown(&VideoButton()->GetSceneObject()));
    EXPECT_TRUE(revives.empty());
    EXPECT_TRUE(Press(panel.SpendLifeButton.Get()));
    EXPECT_EQ(revives, std::vector<ReviveMode>{ReviveMode::Lifes});
    EXPECT_EQ(Wallet(InventoryType::ExtraLife), 0.0);
}

TEST_F(SecondChancePanelTest, LaterRevivesCostMoreAndNeedTheWholePrice)
{
    struct Case
    {
        int RevivesSoFar;
        double Diamonds;
        const char* Shown;
        double Cost;
        bool CanPay;
    };
    // The price starts at 100 and doubles with each later revive: 100, 200, 400. It stops growing
    // in time: twelve revives would come to 204800 by doubling, but the panel asks 12800. The rows
    // with 199 and 399 are one diamond short, and the one with 400 pays exactly.
    const Case cases[] = {
        {1, 100.0, "-100", 100.0, true},
        {2, 199.0, "-200", 200.0, false},
        {3, 399.0, "-400", 400.0, false},
        {3, 400.0, "-400", 400.0, true},
        {12, 20000.0, "-12800", 12800.0, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Shown);
        revives.clear();
        SetWallet(InventoryType::Diamond, c.Diamonds);
        SecondChancePanel& panel = Open(c.RevivesSoFar);
        EXPECT_FALSE(IsShown(panel.FirstReviveRoot));
        EXPECT_TRUE(IsShown(panel.NextReviveRoot));
        EXPECT_EQ(TextOf(panel.ReviveCostText), c.Shown);
        EXPECT_EQ(panel.SpendDiamondsButton.Get()->IsInteractable(), c.CanPay);
        // Called directly so that it also runs when the button is not interactable. Without the
        // whole price it must neither request a revive nor touch the wallet.
        panel.SpendDiamonds();
        EXPECT_EQ(revives.size(), c.CanPay ? 1u : 0u);
        EXPECT_EQ(Wallet(InventoryType::Diamond), c.CanPay ? c.Diamonds - c.Cost : c.Diamonds);
        Close();
    }
    // Giving up is there at once on a later revive.
    SecondChancePanel& panel = Open(1);
    EXPECT_TRUE(Press(panel.RetryButton.Get()));
    EXPECT_EQ(retries, 1);
}

TEST_F(SecondChancePanelTest, TheCountdownShowsWholeHoursMinutesAndSeconds)
{
    struct Case
    {
        std::int64_t Milliseconds;
        const char* Shown;
    };
    // Part seconds are dropped, not rounded: 6310999 ms is 6310 s and shows 01:45:10. Hours run
    // past 24 instead of turning into days, and a time already past shows as zero.
    const Case cases[] = {
        {(1 * 3600 + 45 * 60 + 10) * 1000 + 999, "01:45:10"},
        {47LL * 3600 * 1000, "47:00:00"},
        {59 * 1000, "00:00:59"},
        {0, "00:00:00"},
        {-5000, "00:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SecondChancePanel::FormatCountdown(c.Milliseconds), c.Shown) << c.Milliseconds;
}

TEST_F(SecondChancePanelTest, TheWeekendOfferShowsItsCountdownOnlyWhileItRuns)
{
    struct Case
    {
        const char* What;
        // The countdown is what remains until Monday 00:00: from Sunday 22:14:50 that is 1:45:10,
        // from Saturday 01:00 it is 47 hours. Outside the window there is no text to compare, so
        // Timer is null and is not read.
        Platform::DateTime Now;
        bool Shown;
        const char* Timer;
    };
    // The window runs from Saturday 00:00 to Monday 00:00, UTC.
    const Case cases[] = {
        {"Sunday evening", Game::Testing::At(2024, 3, 10, 22, 14, 50), true, "01:45:10"},
        {"Saturday morning", Game::Testing::At(2024, 3, 9, 1, 0, 0), true, "47:00:00"},
        {"Tuesday", Game::Testing::At(2024, 3, 5, 12, 0, 0), false, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.What);
        rig.core.SetNow(c.Now);
        SecondChancePanel& panel = Open(1);
        Platform::Animator* crystal = panel.CrystalRevivePanel.Get();
        EXPECT_EQ(IsShown(panel.CrystalRevivePanel), c.Shown);
        if (c.Shown)
        {
            EXPECT_EQ(TextOf(panel.CrystalReviveTimerText), c.Timer);
            EXPECT_EQ(crystal->GetCurrentStateName(), "Appear");
            // The clock moves on and the text follows at the next second.
            rig.core.SetNow(c.Now.AddSeconds(5.0));
            // Slightly more than a second, so that at least one refresh of the text falls inside
            // the wait.
            Seconds(1.05);
            EXPECT_NE(TextOf(panel.CrystalReviveTimerText), c.Timer);
        }
        Close();
    }
}

}  // namespace
}  // namespace UI::Panels::Testing
