/*
 * Follows the level complete screen through its timed steps: a short wait, the coin multiplier if
 * it applies, the missile streak if it applies, and then the point from which a tap leads on to
 * the next level. Tests win a level with chosen coins, open the panel, advance time to just before
 * or after a step and read the wallet, the signals and what is shown. The repair offer comes after
 * the screen has become skippable, while the spinner, when enabled, runs ahead of everything else.
 * The times build on each other, so changing one wait in a test shifts all the checks after it.
 */
#include "tests/screens/level_end/LevelEndFixture.h"

#include "src/screens/level_end/CoinMultiplierSpin.h"
#include "src/screens/level_end/MissileLevelComplete.h"
#include "src/screens/level_end/RepairButton.h"
#include "src/screens/level_end/SpinnerWidget.h"

#include "src/screens/hud/panels/ChestButtonPanel.h"
#include "src/screens/hud/panels/HudButtonsPanel.h"
#include "src/screens/hud/panels/MissileButtonPanel.h"
#include "src/screens/upgrades/UpgradePanel.h"

#include "src/core/data/InventoryType.h"
#include "src/core/data/StatType.h"
#include "src/core/states/GameState.h"
#include "src/frameworks/signals/catalogue/MissileSignals.h"
#include "src/playfield/cannon/CannonController.h"
#include "src/playfield/cannon/CannonModel.h"

#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace UI::Panels::Testing
{
namespace
{

using Game::Data::InventoryType;
using Game::Data::StatType;

// With the default tuning of the template: the multiplier shows after 0.4 s and slides for 0.35 s; its
// reel pays 4 s later; the missiles stay 2 s and slide for 0.3 s.
constexpr double MultiplierPaid = 0.4 + 0.35 + 4.0 + 0.1;
constexpr double MissilesDone = MultiplierPaid + 0.35 + 2.0 + 0.3 + 0.1;

class LevelCompletePanelTest : public LevelEndFixture
{
protected:
    // Counts the calls of the callback given to the panel on opening, which comes when the screen
    // becomes skippable. It keeps its value between openings, so looping tests set it back to
    // zero.
    int canSkipCalls = 0;
    int missileUpdates = 0;
    int missileCelebrations = 0;

    // The listeners are registered under this fixture, which is also the key by which the base
    // TearDown removes them.
    void SetUp() override
    {
        LevelEndFixture::SetUp();
        rig.core.hub.Get<Game::Signals::MissileUpdate>().AddListener(this, [this] { ++missileUpdates; });
        rig.core.hub.Get<Game::Signals::ShowMissilePowerUpUI>().AddListener(this, [this](Platform::Vector3) { ++missileCelebrations; });
    }

    // Passing through Playing makes every opening a fresh entry into LevelComplete, also when a
    // test opens the panel several times and the last round ended in Waiting.
    LevelCompletePanel& Open()
    {
        rig.states.ChangeGameState(Game::GameStates::GameState::Playing);
        rig.states.ChangeGameState(Game::GameStates::GameState::LevelComplete);
        frame->Open<LevelCompletePanel>(LevelCompletePanelProperties([this] { ++canSkipCalls; }));
        Frames();
        return Screen<LevelCompletePanel>();
    }
    LevelCompletePanel& Panel() { return Screen<LevelCompletePanel>(); }
    bool TapBackground() { return Press(Panel().BackgroundButton.Get()); }
    Game::Cannon::CannonModel& MainCannon() { return *cannons->GetMainCannon()->GetCannonModel(); }
    // The pictures come in the order of the view's icons, so a test can compare the whole row at
    // once.
    std::vector<std::string> IconPictures()
    {
        std::vector<std::string> pictures;
        for (const auto& icon : Panel().MissileLevelComplete.Get()->Icons)
            pictures.push_back(icon.Get()->GetPicture());
        return pictures;
    }
};

TEST_F(LevelCompletePanelTest, TheMultiplierPaysTheCollectedCoinsOnceMoreTimesItsDraw)
{
    struct Case
    {
        const char* What;
        int Won;
        int Coins;
        bool Applies;
    };
    // The multiplier needs collected coins and a level that is not a boss level: 40 coins apply on
    // level 3 but not on level 5.
    const Case cases[] = {
        {"coins collected", 3, 40, true},
        {"no coins", 3, 0, false},
        {"a boss level", 5, 40, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.What);
        // Payouts of earlier cases stay in the wallet, so the checks below compare against this
        // amount.
        const double before = Wallet(InventoryType::Coin);
        burst.Bursts.clear();
        WinLevel(c.Won, c.Coins);
        LevelCompletePanel& panel = Open();
        EXPECT_EQ(TextOf(panel.ProgressText), "Level " + std::to_string(c.Won) + " cleared!");
        EXPECT_FALSE(panel.CanSkip());
        // The wait and the slide take 0.4 + 0.35 = 0.75 s, so at 0.9 s the area is fully in.
        Seconds(0.9);
        EXPECT_EQ(IsShown(panel.CoinMultiplierArea), c.Applies);
        if (c.Applies)
        {
            EXPECT_EQ(TextOf(panel.CoinAmountText), "40");
            // The multiplier is drawn anew, so the expected text and amounts are worked out from
            // the draw. A draw of 3, for instance, gives the target "x3", a burst of 120 and a
            // payment of 120.
            const std::string target = "x" + std::to_string(panel.SelectedMultiplier());
            EXPECT_EQ(TextOf(panel.CoinMultiplierSpin.Get()->TargetItem), target);
            Seconds(1.8);
            ASSERT_EQ(burst.Bursts.size(), 1u) << "the burst comes when the reel stops";
            EXPECT_EQ(burst.Bursts.front().Count, 40 * panel.SelectedMultiplier());
            EXPECT_EQ(Wallet(InventoryType::Coin), before) << "paid when the reel's animation ends";
            // So far 0.9 + 1.8 = 2.7 s have passed; this moves on to 4.85 s, just after the reel's
            // animation ends and the coins are paid.
            Seconds(MultiplierPaid - 2.7);
            EXPECT_EQ(Wallet(InventoryType::Coin) - before, 40.0 * panel.SelectedMultiplier());
            // Gives the area time to slide out again, after which the screen may be skipped.
            Seconds(0.5);
        }
        EXPECT_TRUE(panel.CanSkip()) << "level 4 or 6 has no missiles yet";
        EXPECT_FALSE(IsShown(panel.CoinMultiplierArea));
        EXPECT_EQ(canSkipCalls, 1);
        EXPECT_TRUE(IsShown(panel.tapToContinue)) << "no repair to offer";
        // The long wait would bring out a second payment, or an unexpected first one in the cases
        // without a multiplier.
        Seconds(5.0);
        EXPECT_EQ(Wallet(InventoryType::Coin) - before, c.Applies ? 40.0 * panel.SelectedMultiplier() : 0.0) << "paid once";
        frame->Close<LevelCompletePanel>();
        Frames();
        EXPECT_FALSE(IsShown(panel.tapToContinue));
        canSkipCalls = 0;
    }
}

TEST_F(LevelCompletePanelTest, TheMissilesShowFromTheLevelAfterTheUnlockLevelUntilTheStreakIsFull)
{
    struct Case
    {
        const char* What;
        int Won;
        int Streak;
        bool AreaShown;
        bool ViewOpens;
        std::vector<std::string> Icons;  // once the view has shown the streak; empty: the view is left as it was
    };
    const std::string on = LevelEndTemplates::MissileOnPicture;
    const std::string off = LevelEndTemplates::MissileOffPicture;
    // The missiles start with level 10, and as many icons light up as the streak counts. On level
    // 9 the streak of 1 lights none, because the view never opens. A streak of 4 is past the three
    // icons, so the area shows but the view stays closed and nothing is signalled.
    const Case cases[] = {
        {"level 9 won", 9, 1, false, false, {off, off, off}},
        {"first missile", 10, 1, true, true, {on, off, off}},
        {"second missile", 12, 2, true, true, {on, on, off}},
        {"third missile", 13, 3, true, true, {on, on, on}},
        {"streak already full", 14, 4, true, false, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.What);
        missileUpdates = 0;
        missileCelebrations = 0;
        canSkipCalls = 0;
        rig.core.stats.SetStat(StatType::WinStreakMissile, c.Streak);
        WinLevel(c.Won, 0);  // no coins: the missile step follows the wait at once
        LevelCompletePanel& panel = Open();
        // The 0.4 s wait is over and the view, if it opens, is on screen; if it does not, the
        // screen is already skippable.
        Seconds(0.8);
        EXPECT_EQ(IsShown(panel.MissileLevelArea), c.AreaShown);
        EXPECT_EQ(panel.CanSkip(), !c.ViewOpens);
        Seconds(1.0);
        if (!c.Icons.empty())
        {
            EXPECT_EQ(IconPictures(), c.Icons);
        }
        EXPECT_EQ(missileUpdates, c.ViewOpens ? 1 : 0);
        EXPECT_EQ(missileCelebrations, c.ViewOpens ? 1 : 0);
        if (c.ViewOpens)
        {
            EXPECT_EQ(canSkipCalls, 0) << "skippable once the view has slid out";
            // This reaches 3.4 s. The wait, the 2 s stay and a 0.3 s slide each way come to 3.0 s,
            // so the view is out by then.
            Seconds(1.6);
            EXPECT_TRUE(panel.CanSkip());
            // The view leaves to the right; one unit of tolerance is allowed on its end position.
            EXPECT_GE(panel.MissileLevelComplete.Get()->GetSceneObject().GetComponent<Platform::UI::RectTransform>()->GetAnchoredPosition().x,
                      MissileLevelComplete::HiddenRightX - 1.0f);
        }
        EXPECT_EQ(canSkipCalls, 1);
        frame->Close<LevelCompletePanel>();
        Frames();
    }
}

TEST_F(LevelCompletePanelTest, OnlyTheFirstTapOnceSkippableHandsOverToTheNextLevel)
{
    struct Case
    {
        const char* What;
        bool Interstitial;
    };
    const Case cases[] = {{"no interstitial", false}, {"after an interstitial", true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.What);
        waitingChanges = 0;
        swipePrompts = 0;
        rig.core.publisher.SetInterstitialAvailable(c.Interstitial);
        // Level 3 without coins has neither multiplier nor missiles, so the screen becomes
        // skippable soon after the first wait.
        WinLevel(3, 0);
        Open();
        // The tap does reach the background, which shows that it is the panel that ignores it
        // until it can be skipped.
        EXPECT_TRUE(TapBackground());
        Frames();
        EXPECT_EQ(waitingChanges, 0) << "not yet skippable";
        Seconds(1.0);
        ASSERT_TRUE(Panel().CanSkip());
        // Two taps in the same frame and a third 0.1 s later must still give one change to Waiting
        // and one swipe prompt, with or without an interstitial in between.
        TapBackground();
        TapBackground();
        Seconds(0.1);
        TapBackground();
        Seconds(0.2);
        EXPECT_EQ(waitingChanges, 1);
        EXPECT_EQ(swipePrompts, 1);
        EXPECT_EQ(rig.states.GetActiveState(), Game::GameStates::GameState::Waiting);
        frame->Close<LevelCompletePanel>();
        Frames();
    }
}

// What becomes the last part of the test's name, so it must be unique and made of letters and
// digits only. HealthAfter assumes a cannon that starts at 4 of 10.
struct RepairCase
{
    const char* What;
    int Percentage;
    const char* Label;
    float HealthAfter;
};

// The label is written when the button first starts, so each percentage gets a game of its own.
class LevelCompleteRepairTest : public LevelCompletePanelTest, public ::testing::WithParamInterface<RepairCase>
{
protected:
    // The parameter can already be read during set-up, so the percentage is in place before the
    // repair button exists and writes its label.
    void Configure() override
    {
        Health().HealthEnabled = true;
        Health().RepairButtonEnabled = true;
        Health().RepairPercentage = GetParam().Percentage;
    }
};

TEST_P(LevelCompleteRepairTest, ARepairIsOfferedForADamagedCannonAndRestoresItsShare)
{
    const RepairCase& c = GetParam();
    MainCannon().SetFullHealth(10.0f);
    MainCannon().SetHealth(4.0f);
    rig.core.publisher.SetRewardedVideoOutcome(true);
    WinLevel(3, 0);
    LevelCompletePanel& panel = Open();
    // The screen is skippable at 1.0 s without the offer, and the offer has come by 1.6 s. It
    // takes the place of the tap prompt, which returns only after the repair.
    Seconds(1.0);
    ASSERT_TRUE(panel.CanSkip());
    EXPECT_FALSE(IsShown(panel.repairButton)) << "offered after a short wait";
    Seconds(0.6);
    ASSERT_TRUE(IsShown(panel.repairButton));
    EXPECT_FALSE(IsShown(panel.tapToContinue));
    EXPECT_EQ(TextOf(panel.repairButton.Get()->text), c.Label);

    EXPECT_TRUE(Press(panel.repairButton.Get()->Button()));
    EXPECT_EQ(VideoRequests("RepairCannon"), 1u);
    // The percentage is a share of full health, not of the damage: 4 + 25% of 10 = 6.5, and a full
    // repair ends at 10.
    EXPECT_FLOAT_EQ(MainCannon().Health(), c.HealthAfter);
    EXPECT_FALSE(Press(panel.repairButton.Get()->Button())) << "repaired once";
    Seconds(0.3);
    EXPECT_TRUE(IsShown(panel.tapToContinue)) << "the prompt follows the repair";
}

INSTANTIATE_TEST_SUITE_P(Percentages, LevelCompleteRepairTest,
                         ::testing::Values(RepairCase{"full", 100, "Full repair", 10.0f}, RepairCase{"partial", 25, "Repair +25%", 6.5f}),
                         [](const ::testing::TestParamInfo<RepairCase>& info) { return std::string(info.param.What); });

TEST_F(LevelCompletePanelTest, ARefusedRepairVideoLeavesTheButtonAndTheScreenSkippable)
{
    Health().HealthEnabled = true;
    Health().RepairButtonEnabled = true;
    MainCannon().SetFullHealth(10.0f);
    MainCannon().SetHealth(4.0f);
    // The video is available but ends without its reward, so the press lands and the cannon still
    // gets nothing.
    rig.core.publisher.SetRewardedVideoOutcome(false);
    WinLevel(3, 0);
    LevelCompletePanel& panel = Open();
    Seconds(1.6);
    EXPECT_TRUE(Press(panel.repairButton.Get()->Button()));
    Seconds(0.5);
    EXPECT_TRUE(IsShown(panel.repairButton));
    EXPECT_FALSE(panel.repairButton.Get()->Button()->IsInteractable()) << "until the next video is loaded";
    EXPECT_FLOAT_EQ(MainCannon().Health(), 4.0f);
    EXPECT_TRUE(panel.CanSkip());
    TapBackground();
    EXPECT_EQ(waitingChanges, 1);

    // A healthy cannon gets no offer at all.
    frame->Close<LevelCompletePanel>();
    Frames();
    MainCannon().SetHealth(10.0f);
    // The panel reference from the first opening is used again below, which relies on the frame
    // reopening the same screen object.
    Open();
    // Longer than the 1.6 s after which the damaged cannon had its offer, so a late one would be
    // noticed.
    Seconds(2.0);
    EXPECT_FALSE(IsShown(panel.repairButton));
    EXPECT_TRUE(IsShown(panel.tapToContinue));
}

TEST_F(LevelCompletePanelTest, TheProgressTextPulsesWhileOpenAndIsResetWhenClosed)
{
    WinLevel(3, 0);
    LevelCompletePanel& panel = Open();
    Seconds(0.8);
    Platform::UI::Text& text = *panel.ProgressText.Get();
    // The text is caught in mid-pulse, both enlarged and tinted. Green drops first below one on
    // the way from white to red, which is why it is the channel compared.
    EXPECT_GT(text.GetTransform().GetLocalScale().x, 1.0f);
    EXPECT_LT(text.GetColor().g, 1.0f) << "on its way to red";
    // Closing in the middle of the pulse must put back the exact scale and colour, or the next
    // opening would start from a half-finished animation.
    frame->Close<LevelCompletePanel>();
    Frames();
    EXPECT_EQ(text.GetTransform().GetLocalScale().x, 1.0f);
    EXPECT_EQ(text.GetColor().g, 1.0f);
}

class LevelCompleteWithSpinnerTest : public LevelCompletePanelTest
{
protected:
    void Configure() override { Spinner().Enabled = true; }
};

TEST_F(LevelCompleteWithSpinnerTest, TheSpinnerRunsFirstAndTheMenuFollowsWhenItHides)
{
    // A win on level 11 would normally show the missiles; the full streak of 4 set below leaves
    // them out, so that only the spinner delays the screen.
    WinLevel(11, 30);
    rig.core.stats.SetStat(StatType::WinStreakMissile, 4);
    LevelCompletePanel& panel = Open();
    SpinnerWidget& spinner = *panel.spinnerWidget.Get();
    EXPECT_TRUE(spinner.IsShowing());
    EXPECT_EQ(static_cast<double>(spinner.CollectedCoins()), 30.0);
    EXPECT_EQ(spinner.CollectedGems(), 10.0f);
    // The background is hidden while the spinner runs, so a tap cannot leave the screen before the
    // prize is settled.
    EXPECT_FALSE(IsShown(panel.BackgroundButton));
    EXPECT_FALSE(IsShown(panel.coinMultiplyOld));
    EXPECT_TRUE(IsShown(panel.fadeObject));
    EXPECT_FALSE(frame->IsVisible<HudButtonsPanel>());

    Seconds(0.5);
    // After a win, skipping pays the collected 30 coins and 10 diamonds at once, unlike after a
    // lost run, where it pays nothing.
    spinner.Skip();
    EXPECT_EQ(Wallet(InventoryType::Coin), 30.0);
    EXPECT_EQ(Wallet(InventoryType::Diamond), 10.0);
    EXPECT_EQ(canSkipCalls, 0);
    // Covers both the hiding of the spinner and the panel's own steps after it. Only then do the
    // menu panels open and the screen become skippable.
    Seconds(2.4);
    EXPECT_FALSE(IsShown(panel.fadeObject));
    EXPECT_TRUE(IsShown(panel.BackgroundButton));
    EXPECT_TRUE(panel.CanSkip()) << "the streak is full: no missiles to show";
    EXPECT_EQ(canSkipCalls, 1);
    EXPECT_TRUE(frame->IsVisible<HudButtonsPanel>());
    EXPECT_TRUE(frame->IsVisible<UpgradePanel>());
    EXPECT_TRUE(frame->IsVisible<ChestButtonPanel>());
    EXPECT_TRUE(frame->IsVisible<MissileButtonPanel>());
    EXPECT_EQ(tournaments.Activated, 1);
    TapBackground();
    EXPECT_EQ(swipePrompts, 1);
}

}  // namespace
}  // namespace UI::Panels::Testing
