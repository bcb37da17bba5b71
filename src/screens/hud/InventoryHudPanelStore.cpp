/*
 * Keeps the row of the store's currency counters laid out while their amounts change. Start
 * schedules one layout for the first frames, and each opening adds a wallet listener that
 * schedules another after a change. Both paths wait in a routine and end in Relayout, which asks
 * the content's refresher to fit the row again. The hub and the state manager must be injected
 * before the first opening, since both are used without a null check.
 */
#include "src/screens/hud/InventoryHudPanelStore.h"

#include "src/screens/components/ContentSizeFitterRefresher.h"

#include "src/core/config/RemoteConfigs.h"
#include "src/core/config/UIConfig.h"
#include "src/core/states/GameStateManager.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/catalogue/WalletSignals.h"

#include "platform/core/SceneObject.h"

namespace UI::Panels
{

bool InventoryHudPanelStore::CanInstantiate() const
{
    return !Game::Config::RemoteConfigs::GetItemOrDefault<Game::Config::UIConfig>().UseNewInventoryPanel;
}

void InventoryHudPanelStore::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(signalHub).Inject(gameStateManager);
}

// The counters set their amounts in their own first frame; the row is laid out once they have.
void InventoryHudPanelStore::Start() { StartRoutine(FirstLayout()); }

Platform::Routine InventoryHudPanelStore::FirstLayout()
{
    co_await Platform::NextFrame{};
    co_await Platform::NextFrame{};
    Relayout();
}

void InventoryHudPanelStore::OnOpening()
{
    listeners.Listen<Game::Signals::InventoryChangedSignal>(
        *signalHub, [this](Game::Data::InventoryType, const Game::Utils::SuperNumber&, const Game::Utils::SuperNumber&) {
            // A frame later: the counter's own listener has not refreshed its amount yet.
            if (gameStateManager->GetActiveState() == Game::GameStates::GameState::Waiting && GetSceneObject().IsActiveInHierarchy())
                StartRoutine(RelayoutNextFrame());
        });
}

// Listening lasts from opening to closing, so wallet changes made while the screen is closed start
// no routines.
void InventoryHudPanelStore::OnClosing() { listeners.Release(); }

// Covers a screen destroyed while still open: the listener captures this and must not outlive it.
void InventoryHudPanelStore::OnDestroyed() { listeners.Release(); }

Platform::Routine InventoryHudPanelStore::RelayoutNextFrame()
{
    co_await Platform::NextFrame{};
    Relayout();
}

void InventoryHudPanelStore::Relayout()
{
    if (UI::Components::ContentSizeFitterRefresher* refresher = ContentSizeFitterRefresher.Get())
        refresher->RefreshContentFitters();
}

}  // namespace UI::Panels
