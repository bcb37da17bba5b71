#include "src/core/gameflow/LevelCompleteState.h"

namespace Game::GameStates
{

void LevelCompleteState::OnStateEnter(GameState) {}

void LevelCompleteState::OnStateExit(GameState) {}

}  // namespace Game::GameStates
