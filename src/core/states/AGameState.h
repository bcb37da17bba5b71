#pragma once

#include "src/core/states/GameState.h"

#include "platform/core/Object.h"

namespace Game::GameStates
{

/// One state of the game flow. States are made by the container, so their collaborators are injected;
/// a state subscribes its handlers on entry and removes them on exit.
class AGameState : public Platform::Object
{
public:
    virtual void OnStateEnter(GameState previousState) = 0;
    virtual void OnStateExit(GameState nextState) = 0;
};

}  // namespace Game::GameStates
