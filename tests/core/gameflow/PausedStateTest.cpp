/*
 * Takes a running level into the pause and back, and checks that the pause screen and the pause
 * button swap places while the game clock stands at 0 and then runs again.
 */
#include "tests/core/gameflow/PlayStatesScenario.h"

#include "src/screens/hud/panels/GamePausedPanel.h"
#include "src/screens/hud/panels/PauseButtonPanel.h"

namespace Game::GameStates::PlayStatesTesting
{
namespace
{

using PausedStateTest = PlayStatesScenario;

TEST_F(PausedStateTest, ThePauseScreenStopsTimeUntilPlayResumes)
{
    ReturningPlayer(2);
    ASSERT_TRUE(StartLevel());
    Settle();
    ASSERT_TRUE(Visible<UI::Panels::PauseButtonPanel>());

    states->ChangeGameState(GameState::Paused);
    // Settling works even with the clock stopped, because it counts frames and the screen
    // transitions run on real time.
    Settle();
    EXPECT_TRUE(Visible<UI::Panels::GamePausedPanel>());
    EXPECT_FALSE(Visible<UI::Panels::PauseButtonPanel>());
    EXPECT_EQ(game->Runtime().GetClock().TimeScale(), 0.0f);

    states->ChangeGameState(GameState::Playing);
    Settle();
    EXPECT_FALSE(Visible<UI::Panels::GamePausedPanel>());
    EXPECT_TRUE(Visible<UI::Panels::PauseButtonPanel>());
    EXPECT_GT(game->Runtime().GetClock().TimeScale(), 0.0f);
}

}  // namespace
}  // namespace Game::GameStates::PlayStatesTesting
