/*
 * Runs the game flow as a table of state objects with one active entry. Init fills the table
 * through the injected factory, ChangeGameState moves between entries, and Dispose takes the
 * states out of the container. Init must run before the first change, since a state missing from
 * the table makes the change throw.
 */
#include "src/core/states/GameStateManager.h"

#include "src/core/states/IGameStateFactory.h"
#include "src/frameworks/injection/DiContainer.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"

#include <stdexcept>
#include <string>

namespace Game::GameStates
{

GameStateManager::GameStateManager() = default;
GameStateManager::~GameStateManager() = default;

void GameStateManager::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(_signalHub).Inject(_diContainer).Inject(_factory);
}

void GameStateManager::Init()
{
    // None gets no object: it stands for the time before the first change, so GetState returns
    // null for it.
    for (GameState state : {GameState::Waiting, GameState::StartPlay, GameState::Playing, GameState::Paused,
                            GameState::SecondChance, GameState::GameOver, GameState::LevelComplete})
        _gameStates[state] = _factory->Create(state, *_diContainer);
}

void GameStateManager::Dispose()
{
    // Only the registrations end here. The active state gets no OnStateExit, and the objects stay
    // in the table.
    for (auto& [state, object] : _gameStates)
        _diContainer->Unregister(Kestrane::InjectionFramework::ContainerRegistry(*object));
}

AGameState* GameStateManager::GetState(GameState state) const
{
    auto it = _gameStates.find(state);
    return it == _gameStates.end() ? nullptr : it->second.get();
}

void GameStateManager::ReplaceStateForTests(GameState state, std::unique_ptr<AGameState> replacement)
{
    _gameStates[state] = std::move(replacement);
}

void GameStateManager::ChangeGameState(GameState nextState)
{
    if (nextState == _activeState)
        return;
    // Looked up before anything runs: a change to a state that does not exist must not leave the game
    // with the old state exited and no state entered.
    auto next = _gameStates.find(nextState);
    if (next == _gameStates.end())
        throw std::logic_error("No game state " + std::to_string(static_cast<int>(nextState)));
    const GameState previous = _activeState;
    // The first change starts from None, which has nothing to exit. During the exit GetActiveState
    // still reports the old state.
    if (previous != GameState::None)
        _gameStates.at(previous)->OnStateExit(nextState);
    // Set before the entry, so that a change requested inside OnStateEnter exits the state being
    // entered.
    _activeState = nextState;
    _previousState = previous;
    next->second->OnStateEnter(previous);
    // Sends the local values, since a nested change may have moved the fields on. If entering
    // StartPlay requests Playing, the signal for Playing goes out before the one for StartPlay.
    _signalHub->Get<Signals::GameStateChangedSignal>().Dispatch(previous, nextState);
}

}  // namespace Game::GameStates
