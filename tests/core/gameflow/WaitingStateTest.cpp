/*
 * Checks what the Waiting state puts on screen and does to the cannon, depending on the state it
 * was entered from. Each row starts a level first, so the menu is entered from play and the
 * changes can be seen. After a won level the menu holds back its start prompt until a
 * ShowSwipeToStart signal arrives, and that signal leads either to the prompt or to the booster
 * offer. The calls to outside services are counted by the scenario's doubles.
 */
#include "tests/core/gameflow/PlayStatesScenario.h"

#include "src/frameworks/signals/catalogue/ScreenSignals.h"
#include "src/frameworks/ui_frame/UIScreenBase.h"
#include "src/screens/hud/panels/BoosterLevelStartPanel.h"
#include "src/screens/hud/panels/HudButtonsPanel.h"
#include "src/screens/hud/panels/LogoPanel.h"
#include "src/screens/hud/panels/ScorePanel.h"
#include "src/screens/hud/panels/SwipeToStartPanel.h"
#include "src/screens/upgrades/UpgradePanelController.h"

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace Game::GameStates::PlayStatesTesting
{
namespace
{

class WaitingStateTest : public PlayStatesScenario
{
protected:
    // Asks the controller for its panel instead of the frame; a panel not yet created counts as
    // not visible.
    bool UpgradeScreenVisible() const
    {
        const Kestrane::UIFramework::UIScreenBase* panel = container->Get<UI::Panels::UpgradePanelController>().GetPanel();
        return panel != nullptr && panel->IsVisible();
    }
};

// The three flags are separate because the ways in differ: a first start shows the menu without
// the HUD buttons, and a won level shows neither but keeps the score.
struct MenuCase
{
    const char* name;
    GameState previous;
    int gamesPlayed;
    bool hudButtons;  // and the cross-promotion overlay with them
    bool menu;        // the start prompt, the logo and the upgrade screen
    bool score;
    int leaguePopups;
};

TEST_F(WaitingStateTest, TheMenuShowsWhatTheWayInAllows)
{
    const MenuCase cases[] = {
        {"first start of the game", GameState::SecondChance, 0, false, true, false, 0},
        {"a returning player", GameState::SecondChance, 3, true, true, false, 0},
        {"after a game over", GameState::GameOver, 3, true, true, false, 1},
        {"the hand-over after a won level", GameState::LevelComplete, 3, false, false, true, 0},
    };
    for (const MenuCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // From play, where none of the menu is on screen and the score is.
        ReturningPlayer(2);
        ASSERT_TRUE(StartLevel());
        Settle();
        // Overwritten only now, after the level was started as a returning player, so the row's
        // own progress applies to the menu entered below.
        stats->SetStat(Data::StatType::GamesPlayed, c.gamesPlayed);
        // A first start needs no games and level 1 together; the other rows stay on level 2.
        data->Get<Data::LevelData>().Level = c.gamesPlayed == 0 ? 1 : 2;
        // The counters keep growing through the loop, so each row compares against its own
        // starting values.
        const int promos = crossPromo.Calls;
        const int tournamentChecks = tournaments.Calls;
        const int leaguePopups = league.Calls;

        EnterMenuFrom(c.previous);

        EXPECT_EQ(Visible<UI::Panels::HudButtonsPanel>(), c.hudButtons);
        // The overlay is asked for exactly once when the buttons show, and not at all otherwise.
        EXPECT_EQ(crossPromo.Calls - promos, c.hudButtons ? 1 : 0);
        EXPECT_EQ(Visible<UI::Panels::SwipeToStartPanel>(), c.menu);
        EXPECT_EQ(Visible<UI::Panels::LogoPanel>(), c.menu);
        EXPECT_EQ(tournaments.Calls - tournamentChecks, c.menu ? 1 : 0);
        // The upgrade screen waits for the first game played.
        EXPECT_EQ(UpgradeScreenVisible(), c.menu && c.gamesPlayed > 0);
        EXPECT_EQ(Visible<UI::Panels::ScorePanel>(), c.score);
        EXPECT_EQ(league.Calls - leaguePopups, c.leaguePopups);
    }
}

struct RefillCase
{
    const char* name;
    bool healthEnabled;
    GameState previous;
    float health;
};

TEST_F(WaitingStateTest, OnlyAGameOverRefillsTheCannonForTheNextLevel)
{
    const RefillCase cases[] = {
        {"after a game over", true, GameState::GameOver, 3.0f},
        {"after a won level", true, GameState::LevelComplete, 1.0f},
        {"health switched off", false, GameState::GameOver, 1.0f},
    };
    for (const RefillCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        HealthConfig().HealthEnabled = c.healthEnabled;
        ReturningPlayer(2);
        ASSERT_TRUE(StartLevel());
        // Full health 3 and current health 1 keep the outcomes apart: a refill reads 3, no refill
        // stays at 1.
        MainCannonModel().SetFullHealth(3.0f);
        MainCannonModel().SetHealth(1.0f);
        EnterMenuFrom(c.previous);
        EXPECT_FLOAT_EQ(MainCannonModel().Health(), c.health);
    }
}

struct HandOverCase
{
    const char* name;
    bool videoReady;
    bool offered;
};

TEST_F(WaitingStateTest, TheHandOverGoesIntoTheBoosterOfferOnlyWhenOneMayBeShown)
{
    // Equal to the level used below, so the level allows the offer and only the video decides.
    BoostersConfig().LevelToShow = 2;
    const HandOverCase cases[] = {
        {"a video to pay with", true, true},
        {"nothing to pay with", false, false},
    };
    for (const HandOverCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        ReturningPlayer(2);
        // With no video the level start cannot stop at the booster offer, which would keep
        // StartLevel from reaching play. The row's own value is set only after the menu is
        // entered.
        publisher->SetRewardedVideoAvailable(false);
        ASSERT_TRUE(StartLevel());
        EnterMenuFrom(GameState::LevelComplete);
        // The prompt must still be held back here, or the signal below would have nothing to bring
        // about.
        ASSERT_FALSE(Visible<UI::Panels::SwipeToStartPanel>());
        publisher->SetRewardedVideoAvailable(c.videoReady);

        hub->Get<Signals::ShowSwipeToStart>().Dispatch();
        Settle();

        EXPECT_EQ(states->GetActiveState(), c.offered ? GameState::StartPlay : GameState::Waiting);
        EXPECT_EQ(Visible<UI::Panels::BoosterLevelStartPanel>(), c.offered);
        EXPECT_EQ(Visible<UI::Panels::SwipeToStartPanel>(), !c.offered);
        if (!c.offered)
            continue;
        // The camera agrees with the offer: the field is shown while the player chooses.
        EXPECT_NEAR(container->Get<Platform::Camera>().GetTransform().GetPosition().y, camera->PlayingPosY(), 0.01f);
        // Leaving the offer starts the level; the menu that handed over no longer listens.
        frame->GetScreen<UI::Panels::BoosterLevelStartPanel>()->Skip();
        Frames(2);
        ASSERT_EQ(states->GetActiveState(), GameState::Playing);
        // The video is still available, so a menu that still listened could go back into the
        // offer; the state has to stay Playing.
        hub->Get<Signals::ShowSwipeToStart>().Dispatch();
        EXPECT_EQ(states->GetActiveState(), GameState::Playing);
    }
}

}  // namespace
}  // namespace Game::GameStates::PlayStatesTesting
