#include "src/core/gameflow/PlayingState.h"

namespace Game::GameStates
{

void PlayingState::OnStateEnter(GameState) {}

void PlayingState::OnStateExit(GameState) {}

}  // namespace Game::GameStates
