#pragma once

#include "src/core/states/AGameState.h"
#include "src/core/states/IGameStateFactory.h"
#include "src/frameworks/injection/DiContainer.h"

#include "platform/core/Object.h"

#include <memory>

namespace OrbBurst::Testing
{

/// A state that does nothing: rigs below the game flow switch states only for what the switch announces.
class QuietState final : public Game::GameStates::AGameState
{
public:
    void OnStateEnter(Game::GameStates::GameState) override {}
    void OnStateExit(Game::GameStates::GameState) override {}
};

/// Bind beside a GameStateManager in a rig that does not run the real game flow.
class QuietStateFactory final : public Platform::Object, public Game::GameStates::IGameStateFactory
{
public:
    std::unique_ptr<Game::GameStates::AGameState> Create(Game::GameStates::GameState,
                                                         Kestrane::InjectionFramework::DiContainer& container) override
    {
        return container.CreateFromNew<QuietState>();
    }
};

}  // namespace OrbBurst::Testing
