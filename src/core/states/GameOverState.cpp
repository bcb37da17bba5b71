/*
 * Entering and leaving this state does no work here.
 */
#include "src/core/states/GameOverState.h"

namespace Game::GameStates
{

void GameOverState::OnStateEnter(GameState) {}

void GameOverState::OnStateExit(GameState) {}

}  // namespace Game::GameStates
