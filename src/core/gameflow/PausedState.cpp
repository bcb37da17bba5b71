#include "src/core/gameflow/PausedState.h"

namespace Game::GameStates
{

void PausedState::OnStateEnter(GameState) {}

void PausedState::OnStateExit(GameState) {}

}  // namespace Game::GameStates
