#include "src/core/gameflow/GameOverState.h"

namespace Game::GameStates
{

void GameOverState::OnStateEnter(GameState) {}

void GameOverState::OnStateExit(GameState) {}

}  // namespace Game::GameStates
