/*
 * Turns a state value into a new state object built by the injection container.
 */
#include "src/core/gameflow/GameStateFactory.h"

#include "src/core/gameflow/GameOverState.h"
#include "src/core/gameflow/LevelCompleteState.h"
#include "src/core/gameflow/PausedState.h"
#include "src/core/gameflow/PlayingState.h"
#include "src/core/gameflow/SecondChanceState.h"
#include "src/core/gameflow/StartPlayState.h"
#include "src/core/gameflow/WaitingState.h"
#include "src/frameworks/injection/DiContainer.h"

namespace Game::GameStates
{

// Nothing is cached: each call with a listed state makes another object, owned by the caller,
// whose own fields, such as the game-over state's entry counter, start from their initial values.
std::unique_ptr<AGameState> GameStateFactory::Create(GameState state, Kestrane::InjectionFramework::DiContainer& container)
{
    // There is no default label, so a compiler with switch warnings on can point out a state added
    // to the enum but not here.
    switch (state)
    {
    case GameState::Waiting: return container.CreateFromNew<WaitingState>();
    case GameState::StartPlay: return container.CreateFromNew<StartPlayState>();
    case GameState::Playing: return container.CreateFromNew<PlayingState>();
    case GameState::Paused: return container.CreateFromNew<PausedState>();
    case GameState::SecondChance: return container.CreateFromNew<SecondChanceState>();
    case GameState::GameOver: return container.CreateFromNew<GameOverState>();
    case GameState::LevelComplete: return container.CreateFromNew<LevelCompleteState>();
    case GameState::None: break;
    }
    // Reached for None and for a value without a case, so callers must expect null.
    return nullptr;
}

}  // namespace Game::GameStates
