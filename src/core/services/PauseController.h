#pragma once

#include "src/frameworks/injection/IInitializable.h"
#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Component.h"

namespace Kestrane::SignalHub
{
class SignalHub;
}
namespace Game::GameStates
{
class GameStateManager;
}

namespace Game::Pause
{

class IStoreDiamondsForAdsController;

/// Pauses play when the application loses focus, and lets the store's free-diamonds timer catch up on
/// every pause and focus notice (the time away may have refilled the allowance).
class PauseController final : public Platform::Component,
                              public Kestrane::InjectionFramework::IInitializable,
                              public Kestrane::InjectionFramework::IInjectable
{
public:
    ~PauseController() override;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void Init() override;

    void OnFocus(bool isFocused);
    void OnPause(bool isPaused);

private:
    void UpdateStoreTimer();

    // Injected; the scene's services and the project's hub outlive this component.
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    GameStates::GameStateManager* gameStateManager = nullptr;
    // Optional: the store sits above the core, and without it there is no timer to restart.
    IStoreDiamondsForAdsController* storeDiamondsForAdsController = nullptr;
};

}  // namespace Game::Pause
