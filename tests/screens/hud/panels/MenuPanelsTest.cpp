/*
 * Checks the menu's HUD buttons, the logo with its level and best score, the start prompt and the
 * tutorial hint. Player data, stats and fakes are filled in before a panel opens, because it reads
 * them then; while it is open, changes reach it through signals on the rig's hub. The logo tests
 * step whole frames to just before and just after each two-second switch, so their waits add up
 * from the moment the panel opened.
 */
#include "tests/screens/hud/panels/PanelsFixture.h"

#include "src/screens/hud/panels/HudButtonsPanel.h"
#include "src/screens/hud/panels/LogoPanel.h"
#include "src/screens/hud/panels/SwipeToStartPanel.h"
#include "src/screens/hud/panels/TutorialPanel.h"

#include "src/core/config/Constants.h"
#include "src/core/data/AbilityUnlockedPopupData.h"
#include "src/core/data/LevelData.h"
#include "src/core/data/StatType.h"
#include "src/core/data/UpgradeType.h"
#include "src/core/data/WeaponUnlockedPopupData.h"
#include "src/frameworks/signals/catalogue/AppSignals.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"
#include "src/frameworks/signals/catalogue/ItemSignals.h"
#include "src/frameworks/signals/catalogue/ScoreSignals.h"
#include "src/frameworks/signals/catalogue/ScreenSignals.h"
#include "src/frameworks/signals/catalogue/ThemeSignals.h"
#include "src/frameworks/signals/catalogue/WalletSignals.h"

#include "src/items/model/ItemType.h"

#include "platform/ui/Graphic.h"

#include <gtest/gtest.h>

namespace UI::Panels::Testing
{
namespace
{

using Game::Data::AbilityUnlockedPopupData;
using Game::Data::WeaponUnlockedPopupData;
using Game::Items::Ability::AbilityType;

// --- HUD buttons -------------------------------------------------------------------------------------

TEST_F(PanelsFixture, HudButtonsStayHiddenUnderTheNavigationBarAndAnnounceTheMenu)
{
    int menus = 0;
    rig.core.hub.Get<Game::Signals::ShowMenu>().AddListener(this, [&menus] { ++menus; });
    // An unlocked ability would bring up the items button without the navigation bar, so its
    // absence here comes from the bar alone.
    rig.core.playerData.Get<AbilityUnlockedPopupData>().UnlockedAbilityTypes = {AbilityType::Laser};

    frame->Open<HudButtonsPanel>();
    EXPECT_EQ(menus, 1);
    EXPECT_FALSE(IsShown("StoreButton"));
    EXPECT_FALSE(IsShown("ItemsButton")) << "the navigation bar's items replace it, unlocked abilities or not";
    // An unlock makes an open panel refresh, and that refresh must not bring the button back
    // either.
    rig.core.hub.Get<Game::Signals::ItemUnlockedSignal>().Dispatch(Game::Items::ItemType::Accessory, 2);
    EXPECT_FALSE(IsShown("ItemsButton"));

    frame->Close<HudButtonsPanel>();
    frame->Open<HudButtonsPanel>();
    EXPECT_EQ(menus, 2);
    // The listener counts into a local variable, so it is removed before that variable goes out of
    // scope.
    rig.core.hub.RemoveAllListeners(this);
}

// Runs the same panel with the navigation bar switched off by remote config, which brings the
// store button back and lets the items button depend on what the player owns.
class HudButtonsWithoutNavBar : public PanelsFixture
{
protected:
    void Configure() override { rig.core.publisher.SetRemoteConfigText("UIConfig", R"({"UseNavBar": false})"); }
};

TEST_F(HudButtonsWithoutNavBar, TheItemsButtonWaitsForAnItemBeyondTheDefaultCannon)
{
    struct Case
    {
        const char* What;
        bool AbilitiesOn;
        std::vector<AbilityType> Abilities;
        std::vector<int> Weapons;
        bool Shown;
    };
    // Weapon 0 is the default cannon and does not count: {0} keeps the button hidden, {0, 3} shows
    // it. The last case owns both an ability and a second weapon, yet the switch being off hides
    // the button.
    const Case cases[] = {
        {"only the default cannon", true, {}, {0}, false},
        {"an ability", true, {AbilityType::Turret}, {0}, true},
        {"a second weapon", true, {}, {0, 3}, true},
        {"abilities switched off remotely", false, {AbilityType::Turret}, {0, 3}, false},
    };
    // Opened once for all the cases, so each result comes from a refresh of the open panel and not
    // from a new opening.
    frame->Open<HudButtonsPanel>();
    EXPECT_TRUE(IsShown("StoreButton"));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.What);
        abilities.Enabled = c.AbilitiesOn;
        rig.core.playerData.Get<AbilityUnlockedPopupData>().UnlockedAbilityTypes = c.Abilities;
        rig.core.playerData.Get<WeaponUnlockedPopupData>().UnlockedWeaponIDs = {c.Weapons.begin(), c.Weapons.end()};
        // The unlock announcement is what refreshes it.
        rig.core.hub.Get<Game::Signals::ItemUnlockedSignal>().Dispatch(Game::Items::ItemType::Weapon, 3);
        // The signal names weapon 3 in every case, also where the player does not own it. The
        // button must follow the player data and not the signal's arguments.
        EXPECT_EQ(IsShown("ItemsButton"), c.Shown);
    }
}

// --- Logo ----------------------------------------------------------------------------------------------

struct LogoPanelTest : PanelsFixture
{
    // Writes the stored values only and sends no signal, so call it before opening the panel.
    void SetLevelAndBest(int level, std::int64_t best)
    {
        rig.core.playerData.Get<Game::Data::LevelData>().Level = level;
        rig.core.stats.SetStat(Game::Data::StatType::ScoreRecord, best);
    }
    // Both areas are checked, so a moment with both or neither on screen fails this and ShowsScore
    // alike.
    bool ShowsLevel() { return IsShown("LevelArea") && !IsShown("ScoreArea"); }
    bool ShowsScore() { return IsShown("ScoreArea") && !IsShown("LevelArea"); }
};

TEST_F(LogoPanelTest, LevelAndBestScoreTakeTurnsEveryTwoSecondsOfRealTime)
{
    SetLevelAndBest(12, 1234567);
    rig.core.runtime.GetClock().SetTimeScale(0.0f);  // the menu's alternation ignores the game's clock
    frame->Open<LogoPanel>();
    EXPECT_EQ(TextOf("LevelText"), "Level 12");
    EXPECT_EQ(TextOf("ScoreText"), "1,234,567");
    EXPECT_TRUE(ShowsLevel());
    // 1.9 s is 114 frames and the next 0.2 s adds 12, so the checks fall at 1.9 s and 2.1 s, on
    // either side of the switch. The later waits land at 4.1 s and 6.1 s, again just past a
    // switch.
    Seconds(1.9);
    EXPECT_TRUE(ShowsLevel());
    Seconds(0.2);
    EXPECT_TRUE(ShowsScore());
    EXPECT_TRUE(IsShown("ScoreContent"));
    Seconds(2.0);
    EXPECT_TRUE(ShowsLevel());
    Seconds(2.0);
    EXPECT_TRUE(ShowsScore());
}

TEST_F(LogoPanelTest, FollowsTheLevelTheRecordAndTheUpgradeTabColourWhileOpen)
{
    SetLevelAndBest(4, 0);
    frame->Open<LogoPanel>();
    // At 2.1 s the score's turn has begun. With a record of 0 there is nothing to show, so the
    // level keeps the place.
    Seconds(2.1);
    EXPECT_FALSE(IsShown("ScoreContent")) << "no best score yet";
    EXPECT_TRUE(ShowsLevel()) << "without a best score the level stays instead of an empty area";

    // The second argument is the one shown: levels 4 and 5 give "Level 5", and below 0 and 2500
    // give "2,500". The stored level and record are not changed, so the texts must come from the
    // signals.
    rig.core.hub.Get<Game::Signals::LevelCompleteSignal>().Dispatch(4, 5);
    rig.core.hub.Get<Game::Signals::NewRecordSignal>().Dispatch(0, 2500);
    const Platform::Color tint{0.9f, 0.3f, 0.5f, 1.0f};
    rig.core.hub.Get<Game::Signals::UpgradeTabChangedSignal>().Dispatch(tint);
    EXPECT_EQ(TextOf("LevelText"), "Level 5");
    EXPECT_EQ(TextOf("ScoreText"), "2,500");
    Seconds(4.0);  // the turn after next is the score's again, now that there is one
    EXPECT_TRUE(ShowsScore());
    EXPECT_TRUE(IsShown("ScoreContent"));
    // Each text of the panel has to take the tab's colour; of the images only the first is
    // checked.
    for (const auto& text : Screen<LogoPanel>().Texts)
        EXPECT_EQ(text.Get()->GetColor(), tint);
    EXPECT_EQ(Screen<LogoPanel>().Images.front().Get()->GetColor(), tint);

    // Closed, it hears nothing and stops alternating.
    frame->Close<LogoPanel>();
    rig.core.hub.Get<Game::Signals::LevelCompleteSignal>().Dispatch(5, 6);
    EXPECT_EQ(TextOf("LevelText"), "Level 5");
    // A sequence left running would go on switching the areas of a closed panel.
    EXPECT_EQ(rig.tweens.ActiveSequenceCount(), 0);
}

TEST_F(LogoPanelTest, ARefreshWhileOpenRestartsTheOneAlternation)
{
    SetLevelAndBest(3, 90);
    frame->Open<LogoPanel>();
    Seconds(1.0);
    // The refresh comes at 1.0 s and starts the two seconds anew, so the switch moves from 2.0 s
    // to 3.0 s. The checks at 2.5 s and 3.1 s lie on either side of it.
    Screen<LogoPanel>().Refresh();
    Seconds(1.5);
    EXPECT_TRUE(ShowsLevel()) << "the first alternation would have switched at 2 s";
    Seconds(0.6);
    EXPECT_TRUE(ShowsScore());
    // The refresh has to end the old sequence. Two of them would switch the same areas at
    // different times.
    EXPECT_EQ(rig.tweens.ActiveSequenceCount(), 1);
}

TEST_F(LogoPanelTest, ARunningPiggyRaceTakesTheLogoAreasPlace)
{
    struct Case
    {
        const char* What;
        bool Started;
        const char* Shown;
        const char* Hidden;
        // Points at the counter that the tapped button must raise, so one loop can check both
        // buttons.
        int FakePiggyRace::*Counter;
    };
    const Case cases[] = {
        {"not started: the start button", false, "PiggyRaceStart", "PiggyRaceEvent", &FakePiggyRace::StartTried},
        {"started: the progress button", true, "PiggyRaceEvent", "PiggyRaceStart", &FakePiggyRace::ProgressOpened},
    };
    piggyRace.Active = true;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.What);
        piggyRace.Started = c.Started;
        // The fake lives through both cases, so its counters start from zero in each.
        piggyRace.StartTried = piggyRace.ProgressOpened = 0;
        frame->Open<LogoPanel>();
        EXPECT_FALSE(IsShown("LogoAndScoreArea"));
        EXPECT_FALSE(IsShown(c.Hidden));
        EXPECT_TRUE(Tap(c.Shown));
        EXPECT_EQ(piggyRace.*c.Counter, 1);
        frame->Close<LogoPanel>();
    }
    // The race over (or its feature off): the logo area is back, and the buttons no longer answer.
    piggyRace.FeatureEnabled = false;
    // Active and Started are both still true from the last case, so the switched-off feature is
    // enough by itself to bring the logo area back.
    frame->Open<LogoPanel>();
    EXPECT_TRUE(IsShown("LogoAndScoreArea"));
    EXPECT_FALSE(IsShown("PiggyRaceStart"));
    EXPECT_FALSE(IsShown("PiggyRaceEvent"));
}

// --- Start prompt --------------------------------------------------------------------------------------

TEST_F(PanelsFixture, TheStartPromptTakesTheThemesColourAndTheLanguage)
{
    using Game::Config::Constants::Colors::Grey;
    using Game::Config::Constants::Colors::White;
    frame->Open<SwipeToStartPanel>();
    Platform::UI::Text& label = *Screen<SwipeToStartPanel>().labelText.Get();
    EXPECT_EQ(label.GetText(), "Swipe to start");
    EXPECT_EQ(label.GetColor(), Grey) << "the rig's theme asks for grey";

    Game::ThemeInfo white;
    white.IsSwipeToStartWhiteText = true;
    rig.core.hub.Get<Game::Signals::ChangeThemeSignal>().Dispatch(&white);
    EXPECT_EQ(label.GetColor(), White);
    // Left at its defaults, the theme does not ask for white text, so the prompt has to go back to
    // grey.
    Game::ThemeInfo grey;
    rig.core.hub.Get<Game::Signals::ChangeThemeSignal>().Dispatch(&grey);
    EXPECT_EQ(label.GetColor(), Grey);

    // A language chosen but not applied yet: the game's own signal has the prompt translate again.
    localization.SetCurrentLanguage("DE", false);
    rig.core.hub.Get<Game::Signals::ChangeLanguage>().Dispatch();
    EXPECT_EQ(label.GetText(), "Zum Starten wischen");
}

// --- Tutorial hint -------------------------------------------------------------------------------------

TEST_F(PanelsFixture, TheTutorialHintClosesAtTheFirstUpgrade)
{
    frame->Open<TutorialPanel>();
    EXPECT_TRUE(frame->IsVisible<TutorialPanel>());
    rig.core.hub.Get<Game::Signals::UpgradedSignal>().Dispatch(Game::Data::UpgradeType::FireSpeed, 0, 1);
    EXPECT_FALSE(frame->IsVisible<TutorialPanel>());
    // Read with the panel already closed, which works because TextOf does not require the element
    // to be shown.
    EXPECT_EQ(TextOf("Hint/Text"), "Upgrade");
}

}  // namespace
}  // namespace UI::Panels::Testing
