#include "src/screens/components/PlayButton.h"

#include "src/core/services/IGameStartGate.h"
#include "src/core/states/GameState.h"
#include "src/core/states/GameStateManager.h"
#include "src/frameworks/injection/InjectionFields.h"

#include "platform/core/Runtime.h"
#include "platform/core/WeakRef.h"

namespace UI::Components
{

void PlayButton::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) { fields.Inject(gameStateManager); }

void PlayButton::OnPointerDown(const Platform::UI::PointerEventData&)
{
    // The controller is one object for the whole run, made by the project installer when it is there at
    // all; it is looked up per press, which is rare, rather than held.
    Game::FlightMode::IGameStartGate* gate = Platform::Runtime::Current().FindFirstObjectOfType<Game::FlightMode::IGameStartGate>();
    if (gate == nullptr)
    {
        StartPlay();
        return;
    }
    // The gate may hold the start (its popup is up) past this button's life.
    Platform::WeakRef<PlayButton> self(this);
    gate->TryStartGame([self] {
        if (PlayButton* button = self.Get())
            button->StartPlay();
    });
}

void PlayButton::StartPlay() { gameStateManager->ChangeGameState(Game::GameStates::GameState::StartPlay); }

}  // namespace UI::Components
