#pragma once

#include "src/core/states/AGameState.h"

namespace Game::GameStates
{

class WaitingState final : public AGameState
{
public:
    void OnStateEnter(GameState previousState) override;
    void OnStateExit(GameState nextState) override;
};

}  // namespace Game::GameStates
