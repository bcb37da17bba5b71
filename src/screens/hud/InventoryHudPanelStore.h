#pragma once

#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/signals/SignalScope.h"
#include "src/frameworks/ui_frame/UIScreen.h"

#include "platform/core/Routine.h"
#include "platform/core/WeakRef.h"

namespace Game::GameStates
{
class GameStateManager;
}

namespace UI::Components
{
class ContentSizeFitterRefresher;
}

namespace UI::Panels
{

/// The first generation's copy of the currency HUD shown while the store is open, in place of the HUD.
/// Its counters are ordinary counters that follow the wallet; the screen only keeps their row laid out
/// as purchases change the amounts. Made only while remote configuration keeps the first generation.
class InventoryHudPanelStore final : public Kestrane::UIFramework::UIScreen<>, public Kestrane::InjectionFramework::IInjectable
{
public:
    /// Set on the content.
    Platform::WeakRef<UI::Components::ContentSizeFitterRefresher> ContentSizeFitterRefresher;

    bool CanInstantiate() const override;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void Start() override;

protected:
    void OnOpening() override;
    void OnClosing() override;
    void OnDestroyed() override;

private:
    Platform::Routine FirstLayout();
    Platform::Routine RelayoutNextFrame();
    void Relayout();

    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    Game::GameStates::GameStateManager* gameStateManager = nullptr;
    Kestrane::SignalHub::SignalScope listeners;  // last, so released first
};

}  // namespace UI::Panels
