#pragma once

#include "src/core/states/AGameState.h"
#include "src/core/states/GameState.h"
#include "src/frameworks/injection/IDisposable.h"
#include "src/frameworks/injection/IInitializable.h"
#include "src/frameworks/injection/IInjectable.h"

#include <map>
#include <memory>

namespace Kestrane::InjectionFramework
{
class DiContainer;
}
namespace Kestrane::SignalHub
{
class SignalHub;
}

namespace Game::GameStates
{

class IGameStateFactory;

/// The clock of the game flow: owns one object per state, switches between them and announces every
/// switch with GameStateChangedSignal after the old state's exit and the new state's entry.
class GameStateManager final : public Platform::Object,
                               public Kestrane::InjectionFramework::IInjectable,
                               public Kestrane::InjectionFramework::IInitializable,
                               public Kestrane::InjectionFramework::IDisposable
{
public:
    GameStateManager();
    ~GameStateManager() override;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void Init() override;
    void Dispose() override;

    /// The one way to change state. A change requested from inside a change runs to its end at once.
    void ChangeGameState(GameState nextState);
    GameState GetActiveState() const { return _activeState; }
    GameState GetPreviousState() const { return _previousState; }
    AGameState* GetState(GameState state) const;

    /// Tests only: puts a scripted state in place of the real one.
    void ReplaceStateForTests(GameState state, std::unique_ptr<AGameState> replacement);

private:
    Kestrane::SignalHub::SignalHub* _signalHub = nullptr;
    Kestrane::InjectionFramework::DiContainer* _diContainer = nullptr;
    IGameStateFactory* _factory = nullptr;
    // Ordered by state number, which is the order the states are made in.
    std::map<GameState, std::unique_ptr<AGameState>> _gameStates;
    GameState _activeState = GameState::None;
    GameState _previousState = GameState::None;
};

}  // namespace Game::GameStates
