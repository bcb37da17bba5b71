#include "src/core/gameflow/SecondChanceState.h"

namespace Game::GameStates
{

void SecondChanceState::OnStateEnter(GameState) {}

void SecondChanceState::OnStateExit(GameState) {}

}  // namespace Game::GameStates
