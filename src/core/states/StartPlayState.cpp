/*
 * Passing through this state triggers nothing in its handlers.
 */
#include "src/core/states/StartPlayState.h"

namespace Game::GameStates
{

void StartPlayState::OnStateEnter(GameState) {}

void StartPlayState::OnStateExit(GameState) {}

}  // namespace Game::GameStates
