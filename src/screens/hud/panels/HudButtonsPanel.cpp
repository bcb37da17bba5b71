/*
 * Chooses at creation between the navigation bar and the panel's own buttons, and keeps the items
 * button in line with what the player has unlocked. Without the bar, RefreshItemsButton runs once
 * and again on each unlock signal, working from the player data each time.
 */
#include "src/screens/hud/panels/HudButtonsPanel.h"

#include "src/screens/hud/panels/IAbilityMasterSwitch.h"

#include "src/core/config/RemoteConfigsManager.h"
#include "src/core/config/UIConfig.h"
#include "src/core/data/AbilityUnlockedPopupData.h"
#include "src/core/data/PlayerDataManager.h"
#include "src/core/data/WeaponUnlockedPopupData.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/ItemSignals.h"
#include "src/frameworks/signals/catalogue/ScreenSignals.h"

namespace UI::Panels
{

void HudButtonsPanel::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(signalHub).Inject(playerDataManager).Inject(remoteConfigsManager).InjectOptional(abilitySwitch);
}

// Screens wake before they are injected, so the set-up of the first enable waits for this hook.
void HudButtonsPanel::OnCreated()
{
    if (remoteConfigsManager->UIConfig().UseNavBar)
    {
        // Returning before the listener is added matters: a later unlock would otherwise show the
        // items button beside the bar.
        for (const Platform::WeakRef<Platform::SceneObject>& button : storeHudButtons)
            if (Platform::SceneObject* object = button.Get())
                object->SetActive(false);
        return;
    }
    RefreshItemsButton();
    // The signal's arguments are ignored, so an unlock must already be in the player data when the
    // signal arrives.
    listeners.Listen<Game::Signals::ItemUnlockedSignal>(*signalHub, [this](Game::Items::ItemType, int) { RefreshItemsButton(); });
}

// Sent on every opening, with or without the navigation bar.
void HudButtonsPanel::OnOpening() { signalHub->Get<Game::Signals::ShowMenu>().Dispatch(); }

void HudButtonsPanel::OnDestroyed() { listeners.Release(); }

void HudButtonsPanel::RefreshItemsButton()
{
    Platform::SceneObject* button = itemsButton.Get();
    if (button == nullptr)
        return;
    const bool abilitiesOn = abilitySwitch == nullptr || abilitySwitch->IsAbilityEnabled();
    const bool anyAbility = !playerDataManager->Get<Game::Data::AbilityUnlockedPopupData>().UnlockedAbilityTypes.empty();
    // The default cannon is unlocked from the start; only a second weapon is worth the button.
    const bool anyWeapon = playerDataManager->Get<Game::Data::WeaponUnlockedPopupData>().UnlockedWeaponIDs.size() > 1;
    // With abilities on, no ability and one weapon give false, since 1 > 1 fails; a second weapon
    // or a first ability shows the button.
    button->SetActive(abilitiesOn && (anyAbility || anyWeapon));
}

}  // namespace UI::Panels
