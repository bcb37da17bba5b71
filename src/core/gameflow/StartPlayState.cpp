#include "src/core/gameflow/StartPlayState.h"

namespace Game::GameStates
{

void StartPlayState::OnStateEnter(GameState) {}

void StartPlayState::OnStateExit(GameState) {}

}  // namespace Game::GameStates
