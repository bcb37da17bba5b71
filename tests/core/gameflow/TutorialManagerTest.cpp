/*
 * Checks when the tutorial starts, when it puts its hint away and which HUD buttons it gives back.
 * The fixture boots the whole game and collects its services. The tests then set the player's
 * progress, open or close the upgrade screen, and announce a state change by signal. Starting and
 * stopping show at once in the manager, whereas panels need some frames to follow, so the tests
 * let the game run before they look at the screen. A tutorial started by an announcement needs
 * both the right progress and an open upgrade screen.
 */
#include "src/core/gameflow/TutorialManager.h"

#include "src/core/data/InventoryType.h"
#include "src/core/data/LevelData.h"
#include "src/core/data/PlayerDataManager.h"
#include "src/core/data/StatType.h"
#include "src/core/numbers/SuperNumber.h"
#include "src/core/services/InventoryManager.h"
#include "src/core/services/StatManager.h"
#include "src/core/services/UpgradeManager.h"
#include "src/core/states/GameStateManager.h"
#include "src/frameworks/injection/ProjectContext.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"
#include "src/frameworks/ui_frame/UIFrame.h"
#include "src/screens/hud/panels/HudButtonsPanel.h"
#include "src/screens/hud/panels/TutorialPanel.h"
#include "src/screens/upgrades/UpgradePanelController.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

#include "tests/support/HeadlessGame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace Game::Tutorial
{
namespace
{

using GameStates::GameState;

// The whole game booted to the menu; the tutorial hears the state changes the test announces itself, so
// the states' own screens stay out of the way.
class TutorialFixture : public ::testing::Test
{
protected:
    // Boot is tried again until it succeeds or the limit of 180 is reached. A failed assertion
    // here makes GoogleTest skip the test body, so the tests can use the pointers without checking
    // them.
    void SetUp() override
    {
        ASSERT_TRUE(game.RunUntil([this] { return Boot(); }, 180)) << "the game never reached the menu";
    }

    // Looks everything up afresh on each try, since a service may not exist early in the boot. The
    // null checks come before GetActiveState in the && chain, so states is not dereferenced while
    // null. Success also requires the Waiting state, the menu the tests start from.
    bool Boot()
    {
        auto& container = Kestrane::InjectionFramework::ProjectContext::Instance().GetDiContainer();
        states = container.TryGet<GameStates::GameStateManager>();
        hub = container.TryGet<Kestrane::SignalHub::SignalHub>();
        frame = container.TryGet<Kestrane::UIFramework::UIFrame>();
        stats = container.TryGet<Stats::StatManager>();
        inventory = container.TryGet<Inventory::InventoryManager>();
        upgrades = container.TryGet<Upgrades::UpgradeManager>();
        upgradePanel = container.TryGet<UI::Panels::UpgradePanelController>();
        data = container.TryGet<Data::PlayerDataManager>();
        tutorial = game.Runtime().FindFirstObjectOfType<TutorialManager>();
        return states != nullptr && hub != nullptr && frame != nullptr && stats != nullptr && inventory != nullptr &&
               upgrades != nullptr && upgradePanel != nullptr && data != nullptr && tutorial != nullptr &&
               states->GetActiveState() == GameState::Waiting;
    }

    // Writes the values that decide whether the tutorial is due. The default level 4 keeps a
    // player away from the first start, which needs level 1.
    void SetPlayer(std::int64_t gamesPlayed, int coins, int fireSpeed, std::int32_t level = 4)
    {
        stats->SetStat(Data::StatType::GamesPlayed, gamesPlayed);
        inventory->Set(Data::InventoryType::Coin, Utils::SuperNumber::ConvertToSuperNumber(static_cast<double>(coins)));
        upgrades->SetUpgrade(Data::UpgradeType::FireSpeed, fireSpeed);
        data->Get<Data::LevelData>().Level = level;
    }
    // A player the tutorial is due for, with the upgrade screen up.
    void MakeTutorialDue()
    {
        // Three games, five coins and no fire speed bought: the conditions of the row in the table
        // below that expects the tutorial.
        SetPlayer(3, 5, 0);
        ShowUpgradeScreen();
    }
    // The assertion on failure leaves only this helper, not the calling test, which would carry on
    // and fail at its own checks.
    void ShowUpgradeScreen()
    {
        upgradePanel->Open();
        ASSERT_TRUE(game.RunUntil([this] { return IsUpgradeScreenActive(); }, 120));
    }
    // A panel that has not been created counts as closed, so this can be asked at any time.
    bool IsUpgradeScreenActive() const
    {
        const Kestrane::UIFramework::UIScreenBase* panel = upgradePanel->GetPanel();
        return panel != nullptr && panel->GetSceneObject().IsActiveInHierarchy();
    }
    // Sends the signal alone. The state manager is not asked to change, so its active state does
    // not follow the announced one.
    void Announce(GameState previous, GameState next) { hub->Get<Signals::GameStateChangedSignal>().Dispatch(previous, next); }
    bool IsHintShown() const { return frame->IsVisible<UI::Panels::TutorialPanel>(); }
    // Forty frames, about two thirds of a second at 60 a second, for panels to open or close.
    void Settle() { game.RunFrames(40); }

    OrbBurst::Testing::HeadlessGame game;
    // Found by Boot and not owned here; they point into the game above and are of no use without
    // it.
    GameStates::GameStateManager* states = nullptr;
    Kestrane::SignalHub::SignalHub* hub = nullptr;
    Kestrane::UIFramework::UIFrame* frame = nullptr;
    Stats::StatManager* stats = nullptr;
    Inventory::InventoryManager* inventory = nullptr;
    Upgrades::UpgradeManager* upgrades = nullptr;
    UI::Panels::UpgradePanelController* upgradePanel = nullptr;
    Data::PlayerDataManager* data = nullptr;
    TutorialManager* tutorial = nullptr;
};

TEST_F(TutorialFixture, ThePlayersProgressDecidesWhatTheMenuMayShow)
{
    struct Case
    {
        std::int64_t GamesPlayed;
        int Coins;
        int FireSpeed;
        std::int32_t Level;
        bool ShouldShowTutorial;
        bool CanShowUpgradePanel;
        bool IsFirstStart;
    };
    // The tutorial is due from three games on, with at least one coin and fire speed 0. The
    // upgrade panel needs one game played. A first start needs both no games and level 1, which is
    // why the second row, at level 2, is false everywhere.
    const Case cases[] = {
        {0, 0, 0, 1, false, false, true},   // a first start
        {0, 0, 0, 2, false, false, false},  // no game counted, but a later level
        {1, 0, 0, 1, false, true, false},
        {2, 5, 0, 3, false, true, false},  // two games are not enough
        {3, 5, 0, 3, true, true, false},
        {3, 1, 0, 3, true, true, false},
        {3, 0, 0, 3, false, true, false},  // no coin to spend
        {3, 5, 1, 3, false, true, false},  // fire speed already bought
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("games " + std::to_string(c.GamesPlayed) + " coins " + std::to_string(c.Coins) + " fire speed " +
                     std::to_string(c.FireSpeed) + " level " + std::to_string(c.Level));
        // No frame runs between setting the values and asking, so the answers must follow the new
        // progress at once.
        SetPlayer(c.GamesPlayed, c.Coins, c.FireSpeed, c.Level);
        EXPECT_EQ(tutorial->ShouldShowTutorial(), c.ShouldShowTutorial);
        EXPECT_EQ(tutorial->CanShowUpgradePanel(), c.CanShowUpgradePanel);
        EXPECT_EQ(tutorial->IsFirstStart(), c.IsFirstStart);
    }
}

TEST_F(TutorialFixture, EnteringTheMenuStartsTheDueTutorialAtOnce)
{
    MakeTutorialDue();
    Announce(GameState::GameOver, GameState::Waiting);
    // Asked before any frame has run: entering the menu starts the tutorial inside the dispatch,
    // without the wait that follows a completed level.
    EXPECT_TRUE(tutorial->IsActive());
    EXPECT_TRUE(tutorial->IsShowingTutorial());
    Settle();
    EXPECT_TRUE(IsHintShown());
}

TEST_F(TutorialFixture, StartingALevelPutsTheHintAwayUntilTheNextMenu)
{
    MakeTutorialDue();
    Announce(GameState::GameOver, GameState::Waiting);
    Settle();
    // Needed so that the hidden hint below is a change and not the state it was in all along.
    ASSERT_TRUE(IsHintShown());
    Announce(GameState::Waiting, GameState::StartPlay);
    Settle();
    EXPECT_FALSE(tutorial->IsActive());
    EXPECT_FALSE(IsHintShown()) << "the hint would point at a closed upgrade screen over the play field";
    // The level start only put the tutorial away. Nothing was bought, so it is still due and the
    // next menu starts it again.
    Announce(GameState::GameOver, GameState::Waiting);
    EXPECT_TRUE(tutorial->IsActive());
}

TEST_F(TutorialFixture, ACompletedLevelStartsTheDueTutorialAfterItsWait)
{
    MakeTutorialDue();
    Announce(GameState::Playing, GameState::LevelComplete);
    game.RunFrames(66);  // 1.1 s of game time
    EXPECT_FALSE(tutorial->IsActive());
    // 66 and 12 frames make 78, or 1.3 seconds, so the wait must end between 1.1 and 1.3 seconds
    // after the level.
    game.RunFrames(12);
    EXPECT_TRUE(tutorial->IsActive());
    Settle();
    EXPECT_TRUE(IsHintShown());
}

TEST_F(TutorialFixture, NothingStartsWhenTheTutorialIsNotDueOrTheUpgradeScreenIsAway)
{
    struct Case
    {
        const char* Name;
        std::int64_t GamesPlayed;
        int Coins;
        int FireSpeed;
        bool UpgradeScreenUp;
        GameState Next;
    };
    // Each row breaks one condition. The last one has the progress and the open screen, and
    // differs only in the announced state, which is neither the menu nor a completed level.
    const Case cases[] = {
        {"two games played", 2, 5, 0, true, GameState::Waiting},
        {"no coins", 3, 0, 0, true, GameState::Waiting},
        {"fire speed bought", 3, 5, 2, true, GameState::LevelComplete},
        {"upgrade screen closed", 3, 5, 0, false, GameState::Waiting},
        {"upgrade screen closed after a level", 3, 5, 0, false, GameState::LevelComplete},
        {"another state", 3, 5, 0, true, GameState::Playing},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        SetPlayer(c.GamesPlayed, c.Coins, c.FireSpeed);
        // The screen keeps its state from row to row, so each row brings it to the wanted one and
        // waits until it is there.
        if (c.UpgradeScreenUp)
            ShowUpgradeScreen();
        else
        {
            upgradePanel->Close();
            ASSERT_TRUE(game.RunUntil([this] { return !IsUpgradeScreenActive(); }, 120));
        }
        Announce(GameState::StartPlay, c.Next);
        // Ninety frames are 1.5 seconds, longer than the wait after a completed level, so a late
        // start would be caught too.
        game.RunFrames(90);
        EXPECT_FALSE(tutorial->IsActive());
        EXPECT_FALSE(IsHintShown());
    }
}

TEST_F(TutorialFixture, AnyUpgradeFinishesTheTutorialAndBringsTheStoreButtonsBack)
{
    frame->Open<UI::Panels::HudButtonsPanel>();
    Settle();
    UI::Panels::HudButtonsPanel* hud = frame->GetScreen<UI::Panels::HudButtonsPanel>();
    ASSERT_NE(hud, nullptr);
    // Whatever the HUD shows now is what the tutorial hides and later brings back; the rest stays hidden.
    for (const auto& button : hud->storeHudButtons)
        button.Get()->SetActive(button.Get() != hud->itemsButton.Get());
    // Hides the store buttons and has to remember which were showing, as itemsButton was already
    // hidden and must not come back later.
    tutorial->DisableHudButtons();
    for (const auto& button : hud->storeHudButtons)
        EXPECT_FALSE(button.Get()->IsActiveSelf());

    // Started directly, so the player's progress does not matter here.
    tutorial->StartTutorial();
    Settle();
    ASSERT_TRUE(IsHintShown());
    // Fire power is not the upgrade that ShouldShowTutorial looks at, which shows that buying any
    // other kind ends the tutorial as well.
    upgrades->SetUpgrade(Data::UpgradeType::FirePower, 1);
    Settle();
    EXPECT_FALSE(tutorial->IsActive());
    EXPECT_FALSE(IsHintShown());
    for (const auto& button : hud->storeHudButtons)
        EXPECT_EQ(button.Get()->IsActiveSelf(), button.Get() != hud->itemsButton.Get());
}

TEST_F(TutorialFixture, FinishingShowsNoStoreButtonTheHudKeepsHidden)
{
    frame->Open<UI::Panels::HudButtonsPanel>();
    Settle();
    UI::Panels::HudButtonsPanel* hud = frame->GetScreen<UI::Panels::HudButtonsPanel>();
    ASSERT_NE(hud, nullptr);
    // With every button hidden beforehand there is nothing to bring back, so a finish that simply
    // switched all of them on would fail below.
    for (const auto& button : hud->storeHudButtons)
        button.Get()->SetActive(false);
    tutorial->StartTutorial();
    tutorial->FinishTutorial();
    for (const auto& button : hud->storeHudButtons)
        EXPECT_FALSE(button.Get()->IsActiveSelf());
}

TEST_F(TutorialFixture, DisablingTheUpgradePanelClosesTheUpgradeScreen)
{
    ShowUpgradeScreen();
    tutorial->DisableUpgradePanel();
    // Closing may take some frames, so the test waits for it instead of checking right after the
    // call.
    EXPECT_TRUE(game.RunUntil([this] { return !IsUpgradeScreenActive(); }, 120));
}

}  // namespace
}  // namespace Game::Tutorial
