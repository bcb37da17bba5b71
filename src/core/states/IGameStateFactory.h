#pragma once

#include "src/core/states/AGameState.h"
#include "src/core/states/GameState.h"
#include "src/frameworks/injection/InterfaceRegistry.h"

#include <memory>

namespace Kestrane::InjectionFramework
{
class DiContainer;
}

namespace Game::GameStates
{

/// Makes the state objects. The states open screens and drive the play field, so they live above the
/// game core (src/core/gameflow); the manager, which the core's services call, reaches them through this.
class IGameStateFactory
{
public:
    virtual ~IGameStateFactory() = default;
    /// A new state made (and so injected) by the container; null for GameState::None.
    virtual std::unique_ptr<AGameState> Create(GameState state, Kestrane::InjectionFramework::DiContainer& container) = 0;
};
ORB_INTERFACE(IGameStateFactory);

}  // namespace Game::GameStates
