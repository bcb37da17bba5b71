/*
 * Both handlers are empty, so this state only marks a phase.
 */
#include "src/core/states/WaitingState.h"

namespace Game::GameStates
{

void WaitingState::OnStateEnter(GameState) {}

void WaitingState::OnStateExit(GameState) {}

}  // namespace Game::GameStates
