/*
 * Enters the game-over state from a running level and checks what that does to the run's figures
 * and when its screen appears. The first test reads the effects straight after the state change;
 * the second walks real time up to the opening delay and past it. The rows of the second test
 * share one game, so each must leave the panels closed and the menu state active for the next.
 */
#include "src/core/gameflow/GameOverState.h"

#include "tests/core/gameflow/EndStatesRig.h"

#include "src/core/data/StatType.h"
#include "src/playfield/cannon/CannonController.h"
#include "src/screens/hud/panels/ScorePanel.h"
#include "src/screens/level_end/GameOverPanel.h"
#include "src/screens/level_end/SecondChancePanel.h"

namespace Game::GameStates::Testing
{
namespace
{

using GameOverStateTest = EndStatesRig;

TEST_F(GameOverStateTest, BooksTheRunsBurstsAndEndsTheDisconnectionWatch)
{
    StartLevel(3);
    FlightModeController::Instance()->RegisterToInGameDisconnection();
    const std::int64_t burstsBefore = Stats().GetStat(Data::StatType::TotalOrbBursts);
    levels->GetLevelModel()->BlastedBallCount = 7;

    states->ChangeGameState(GameState::GameOver);
    EXPECT_EQ(Stats().GetStat(Data::StatType::TotalOrbBursts), burstsBefore + 7);
    EXPECT_EQ(levels->GetLevelModel()->BlastedBallCount, 0) << "booked once, not again at the next end";
    EXPECT_FALSE(FlightModeController::Instance()->IsWatching());
    EXPECT_TRUE(cannons->GetMainCannon()->IsExploded());
}

TEST_F(GameOverStateTest, TheScreenOpensASecondLaterOnlyWhileTheRunIsStillOver)
{
    struct Case
    {
        const char* Name;
        bool LeavesMeanwhile;
        bool ExpectScreen;
    };
    const Case cases[] = {
        {"kept", false, true},
        // A lost cross-promotion match goes on to the menu after its own second.
        {"left for the menu meanwhile", true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        StartLevel(3);
        Frame().Open<UI::Panels::ScorePanel>();
        states->ChangeGameState(GameState::GameOver);
        // Stops a tenth of a second short of the delay, where the screen must still be closed; the
        // 0.5 s further down then ends 0.4 s past it.
        RealSeconds(GameOverState::PanelOpenDelay - 0.1);
        EXPECT_FALSE(IsVisible<UI::Panels::GameOverPanel>());
        if (c.LeavesMeanwhile)
            states->ChangeGameState(GameState::Waiting);
        RealSeconds(0.5);
        EXPECT_EQ(IsVisible<UI::Panels::GameOverPanel>(), c.ExpectScreen);
        // The score gives way only when the game-over screen really opens, so a run left for the
        // menu keeps it.
        EXPECT_EQ(IsVisible<UI::Panels::ScorePanel>(), !c.ExpectScreen);

        Frame().Close<UI::Panels::GameOverPanel>();
        Frame().Close<UI::Panels::ScorePanel>();
        states->ChangeGameState(GameState::Waiting);
        Frames(30);
    }
}

}  // namespace
}  // namespace Game::GameStates::Testing
