#pragma once

#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/signals/SignalScope.h"
#include "src/frameworks/ui_frame/UIScreen.h"

#include "platform/core/SceneObject.h"
#include "platform/core/WeakRef.h"

#include <vector>

namespace Game::Config
{
class RemoteConfigsManager;
}

namespace Game::Data
{
class PlayerDataManager;
}

namespace UI::Panels
{

class IAbilityMasterSwitch;

/// The menu's store and items buttons. With the bottom navigation bar on (remote configuration) the bar
/// takes their place and they stay hidden; otherwise the items button shows once the player has an item
/// beyond the default cannon to look at. Opening it announces the menu.
class HudButtonsPanel final : public Kestrane::UIFramework::UIScreen<>, public Kestrane::InjectionFramework::IInjectable
{
public:
    // Set on the template: the objects of the store buttons (the items button among them), which carry
    // the store's own button components.
    std::vector<Platform::WeakRef<Platform::SceneObject>> storeHudButtons;
    Platform::WeakRef<Platform::SceneObject> itemsButton;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnDestroyed() override;

private:
    void RefreshItemsButton();

    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    Game::Data::PlayerDataManager* playerDataManager = nullptr;
    Game::Config::RemoteConfigsManager* remoteConfigsManager = nullptr;
    // Optional: the ability framework's master switch; without it abilities count as switched on.
    IAbilityMasterSwitch* abilitySwitch = nullptr;
    Kestrane::SignalHub::SignalScope listeners;  // last, so released first
};

}  // namespace UI::Panels
