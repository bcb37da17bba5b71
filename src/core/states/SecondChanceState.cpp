/*
 * Neither entry nor exit has any effect of its own.
 */
#include "src/core/states/SecondChanceState.h"

namespace Game::GameStates
{

void SecondChanceState::OnStateEnter(GameState) {}

void SecondChanceState::OnStateExit(GameState) {}

}  // namespace Game::GameStates
