#pragma once

#include "src/core/states/IGameStateFactory.h"

#include "platform/core/Object.h"

namespace Game::GameStates
{

/// The seven states of the game flow, made by the container so their collaborators are injected.
class GameStateFactory final : public Platform::Object, public IGameStateFactory
{
public:
    std::unique_ptr<AGameState> Create(GameState state, Kestrane::InjectionFramework::DiContainer& container) override;
};

}  // namespace Game::GameStates
