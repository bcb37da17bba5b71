/*
 * Reacts to two application signals: losing focus moves a run from Playing to Paused, and either
 * signal, whichever flag it carries, also updates the store timer if one was injected. Init
 * registers both listeners under this object's address, the same key the destructor uses to remove
 * them. Injection must come first, because Init uses the hub and OnFocus the state manager without
 * a null check.
 */
#include "src/core/services/PauseController.h"

#include "src/core/services/IStoreDiamondsForAdsController.h"
#include "src/core/states/GameStateManager.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/SignalHubSelfDestroy.h"
#include "src/frameworks/signals/Signals.h"
#include "src/frameworks/signals/catalogue/AppSignals.h"

namespace Game::Pause
{

// Through the process-wide owner registry: safe whichever of this and the hub goes first.
PauseController::~PauseController()
{
    Kestrane::SignalHub::Signals::SelfDestroyingSignalHub().RemoveAllListeners(this);
}

void PauseController::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(signalHub).Inject(gameStateManager).InjectOptional(storeDiamondsForAdsController);
}

void PauseController::Init()
{
    signalHub->Get<Signals::ApplicationPauseStatusChangedSignal>().AddListener(
        this, [this](bool isPaused) { OnPause(isPaused); });
    signalHub->Get<Signals::ApplicationFocusStatusChangedSignal>().AddListener(
        this, [this](bool isFocused) { OnFocus(isFocused); });
}

void PauseController::OnFocus(bool isFocused)
{
    // A menu or a run that is already paused keeps its state. Nothing here resumes play when focus
    // returns.
    if (!isFocused && gameStateManager->GetActiveState() == GameStates::GameState::Playing)
        gameStateManager->ChangeGameState(GameStates::GameState::Paused);
    UpdateStoreTimer();
}

void PauseController::OnPause(bool /*isPaused*/) { UpdateStoreTimer(); }

void PauseController::UpdateStoreTimer()
{
    if (storeDiamondsForAdsController != nullptr)
        storeDiamondsForAdsController->UpdateTimer();
}

}  // namespace Game::Pause
