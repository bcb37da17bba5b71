#include "src/core/gameflow/WaitingState.h"

namespace Game::GameStates
{

void WaitingState::OnStateEnter(GameState) {}

void WaitingState::OnStateExit(GameState) {}

}  // namespace Game::GameStates
