/*
 * Checks what the game over screen offers after a lost run: bonus coins for a video, the spinner,
 * the record line and the way back to the menu. A test gives the run its coins and gems, opens the
 * panel through the frame, presses buttons or dispatches score signals, and then compares the
 * wallet, sound counts, recorded video requests and state changes with what it expects. Several
 * tests loop over a table of cases within one game, so counts that build up are reset or compared
 * with a value taken beforehand.
 */
#include "tests/screens/level_end/LevelEndFixture.h"

#include "src/screens/level_end/ScoreRecordView.h"
#include "src/screens/level_end/SpinnerWidget.h"

#include "src/screens/components/RVButton.h"

#include "src/core/data/InventoryType.h"
#include "src/core/data/StatType.h"
#include "src/frameworks/signals/catalogue/ScoreSignals.h"

#include "platform/core/Transform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace UI::Panels::Testing
{
namespace
{

using Game::Data::InventoryType;

class GameOverPanelTest : public LevelEndFixture
{
protected:
    // The coins and gems have to be in the run before the panel opens, because they decide whether
    // it shows the bonus offer, the spinner or neither. The frames afterwards let the opened panel
    // settle before a test reads it.
    GameOverPanel& Open(int coins, int bonusGems = 0)
    {
        rig.levels->RefreshAfterPlayerDie();
        rig.levels->AddCoins(coins);
        rig.levels->AddBonusGems(bonusGems);
        rig.states.ChangeGameState(Game::GameStates::GameState::GameOver);
        frame->Open<GameOverPanel>();
        Frames();
        return Screen<GameOverPanel>();
    }
    void Close()
    {
        frame->Close<GameOverPanel>();
        Frames();
    }
    GameOverPanel& Panel() { return Screen<GameOverPanel>(); }
    Platform::UI::Button* ContinueButton() { return Panel().continueButton.Get()->GetComponent<Platform::UI::Button>(); }
    Platform::UI::Text& RecordText() { return *Panel().scoreRecordView.Get()->_text.Get(); }
};

TEST_F(GameOverPanelTest, BonusCoinsAreOfferedForAVideoOnceTheRunCollectedEnough)
{
    struct Case
    {
        const char* What;
        int Coins;
        bool VideoAvailable;
        float Multiplier;
        bool Offered;
        const char* Shown;
        double Paid;
    };
    // Four coins are too few and five are enough. The last case shows the rounding: 7 x 1.5 = 10.5
    // is offered and paid as 10. Where nothing is offered, Shown stays null because it is not
    // read.
    const Case cases[] = {
        {"four coins", 4, true, 2.0f, false, nullptr, 0.0},
        {"five coins", 5, true, 2.0f, true, "10", 10.0},
        {"no video", 5, false, 2.0f, false, nullptr, 0.0},
        {"a fractional multiplier floors the bonus", 7, true, 1.5f, true, "10", 10.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.What);
        rig.core.configManager.Configs().BONUS_COINS_MULTIPLIER = c.Multiplier;
        rig.core.publisher.SetRewardedVideoAvailable(c.VideoAvailable);
        rig.core.publisher.SetRewardedVideoOutcome(true);
        SetWallet(InventoryType::Coin, 0.0);
        // Sound plays add up over the cases, so the claim is checked as one more than this count.
        const std::size_t coinSounds = rig.Plays("PowerUpActivatedCoin");
        GameOverPanel& panel = Open(c.Coins);
        EXPECT_FALSE(IsShown(panel.spinnerWidget));
        ASSERT_EQ(IsShown(panel.BonusCoinsArea), c.Offered);
        if (c.Offered)
        {
            EXPECT_EQ(TextOf(panel.BonusCoinsAmountText), c.Shown);
            Seconds(0.5);
            EXPECT_NE(panel.BonusCoinsButton.Get()->GetTransform().GetLocalEulerAngles().z, 0.0f) << "the button shakes";
            EXPECT_TRUE(Press(panel.BonusCoinsClaimButton.Get()->Button()));
            EXPECT_FALSE(IsShown(panel.BonusCoinsArea));
            EXPECT_EQ(VideoRequests("BonusCoins"), 1u);
            Frames();
            EXPECT_EQ(rig.Plays("PowerUpActivatedCoin"), coinSounds + 1);
        }
        // The wallet was emptied before the panel opened, so this amount is the bonus alone; the
        // run's own coins are not part of it.
        EXPECT_EQ(Wallet(InventoryType::Coin), c.Paid);
        // The recorded calls are dropped so that the next case can again expect exactly one video
        // request.
        rig.core.publisher.ClearCalls();
        Close();
    }
}

TEST_F(GameOverPanelTest, ContinueShowsAfterTwoSecondsAndLeadsToTheMenuOnce)
{
    Open(3);
    EXPECT_FALSE(IsShown(Panel().continueButton));
    // The button is due at 2 s: the checks at 1.9 s and 2.1 s bracket it.
    Seconds(1.9);
    EXPECT_FALSE(IsShown(Panel().continueButton));
    Seconds(0.2);
    EXPECT_TRUE(IsShown(Panel().continueButton));
    EXPECT_TRUE(IsShown(Panel().tapToContinue));
    EXPECT_TRUE(Press(ContinueButton()));
    // The second press may or may not land, so its result is ignored; what counts is that the
    // state enters Waiting only once.
    Press(ContinueButton());
    Frames();
    EXPECT_EQ(waitingChanges, 1);
    EXPECT_EQ(rig.states.GetActiveState(), Game::GameStates::GameState::Waiting);
}

TEST_F(GameOverPanelTest, ClosingClearsTheRunsCoinsAndDiamonds)
{
    Open(12, 3);
    // Reading the coins while the panel is still open shows that the later zero comes from closing
    // it, not from opening it.
    EXPECT_EQ(static_cast<double>(rig.levels->GetAllCollectedCoinsBeforeDie()), 12.0);
    Close();
    EXPECT_EQ(static_cast<double>(rig.levels->GetAllCollectedCoinsBeforeDie()), 0.0);
    EXPECT_EQ(rig.levels->GetCollectedGemsBeforeDie(), 0);
}

TEST_F(GameOverPanelTest, TheRecordLineShowsTheBestOrTheRecordJustSet)
{
    struct Case
    {
        const char* What;
        std::int64_t Best;
        std::function<void(Kestrane::SignalHub::SignalHub&)> Verdict;
        const char* Shown;
        bool IsRecord;
    };
    using namespace Game::Signals;
    // A best score is written in full with separators up to 99,999 and shortened from 100,000 on.
    // The record cases leave Best at zero because their text does not contain it.
    const Case cases[] = {
        {"no record, a short best", 99999, [](auto& hub) { hub.template Get<NoRecordSignal>().Dispatch(); }, "Best score: 99,999", false},
        {"no record, a long best", 100000, [](auto& hub) { hub.template Get<NoRecordSignal>().Dispatch(); }, "Best score: 100.00k", false},
        {"a new record", 0, [](auto& hub) { hub.template Get<NewRecordSignal>().Dispatch(10, 20); }, "New record!", true},
        {"a daily record", 0, [](auto& hub) { hub.template Get<DailyRecordSignal>().Dispatch(10, 20); }, "Daily record!", true},
        {"a session record", 0, [](auto& hub) { hub.template Get<SessionRecordSignal>().Dispatch(10, 20); }, "Session record!", true},
    };
    // One opened panel serves all the cases, so each signal has to replace the line left by the
    // one before.
    Open(0);
    ScoreRecordView& view = *Panel().scoreRecordView.Get();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.What);
        // The best score goes in ahead of the signal, because the line is written when the signal
        // arrives.
        rig.core.stats.SetStat(Game::Data::StatType::ScoreRecord, c.Best);
        const std::size_t fanfares = rig.Plays("NewRecord");
        c.Verdict(rig.core.hub);
        Seconds(0.3);
        EXPECT_EQ(RecordText().GetText(), c.Shown);
        EXPECT_EQ(view.IsAnimating(), c.IsRecord);
        EXPECT_EQ(rig.Plays("NewRecord"), fanfares + (c.IsRecord ? 1u : 0u));
        // A record is caught in mid-animation, larger than its normal size, while the plain best
        // score stays white.
        if (c.IsRecord)
            EXPECT_GT(RecordText().GetTransform().GetLocalScale().x, 1.0f);
        else
            EXPECT_EQ(RecordText().GetColor(), Platform::Color::White());
    }
}

TEST_F(GameOverPanelTest, TheCashTournamentClosesTheScreenAsSoonAsItOpens)
{
    dravik.Active = true;
    Open(8);
    // The panel closes itself here, without a call to Close, and two more frames are enough for
    // that.
    Frames(2);
    EXPECT_FALSE(frame->IsVisible<GameOverPanel>());
    EXPECT_EQ(static_cast<double>(rig.levels->GetAllCollectedCoinsBeforeDie()), 0.0) << "closing cleared the run";
}

class GameOverWithSpinnerTest : public GameOverPanelTest
{
protected:
    // The base set-up calls this before it registers the templates and builds the frame, so the
    // spinner is already enabled when the panel is created.
    void Configure() override { Spinner().Enabled = true; }
};

TEST_F(GameOverWithSpinnerTest, TheSpinnerNeedsEnoughBonusDiamondsAndLeadsBackWhenItHides)
{
    struct Case
    {
        const char* What;
        int Gems;
        bool Spins;
    };
    // Five diamonds are the least that start the spinner. With four, the continue button is there
    // at once, without the 2 s wait of a game that has the spinner disabled.
    const Case cases[] = {{"four diamonds", 4, false}, {"five diamonds", 5, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.What);
        waitingChanges = 0;
        GameOverPanel& panel = Open(25, c.Gems);
        EXPECT_FALSE(IsShown(panel.BonusCoinsArea));
        EXPECT_EQ(IsShown(panel.spinnerWidget), c.Spins);
        EXPECT_EQ(IsShown(panel.fadeObject), c.Spins);
        EXPECT_EQ(IsShown(panel.continueButton), !c.Spins);
        if (c.Spins)
        {
            SpinnerWidget& spinner = *panel.spinnerWidget.Get();
            EXPECT_EQ(static_cast<double>(spinner.CollectedCoins()), 20.0) << "25 x 2 / 2.5";
            EXPECT_EQ(spinner.CollectedGems(), 5.0f);
            // Skipping makes the spinner hide, and the panel answers the hiding with the change to
            // Waiting, without any press on continue.
            spinner.Skip();
            Seconds(1.2);
            EXPECT_EQ(waitingChanges, 1);
            EXPECT_EQ(Wallet(InventoryType::Coin), 0.0) << "a lost run's skip pays nothing";
        }
        Close();
    }
}

TEST_F(GameOverWithSpinnerTest, AZeroDividerOffersTheMultipliedCoinsUndivided)
{
    // The divider is read when the panel opens, so changing it after set-up still works. Zero must
    // leave the division out: 25 x 2 = 50, not an infinite amount.
    Spinner().BonusCoinsDivider = 0.0f;
    GameOverPanel& panel = Open(25, 6);
    EXPECT_EQ(static_cast<double>(panel.spinnerWidget.Get()->CollectedCoins()), 50.0);
}

}  // namespace
}  // namespace UI::Panels::Testing
