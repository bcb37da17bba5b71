#pragma once

#include "src/frameworks/injection/IInitializable.h"
#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Object.h"

namespace Kestrane::UIFramework
{
class UIFrame;
}

namespace Game::Config
{
class RemoteConfigsManager;
}

namespace UI::Panels
{

class BaseInventoryHudPanel;

/// The one door to the currency HUD: the game states, the store and the reward effects open, close and
/// find it here, whichever generation remote configuration chose.
class InventoryPanelController final : public Platform::Object,
                                       public Kestrane::InjectionFramework::IInitializable,
                                       public Kestrane::InjectionFramework::IInjectable
{
public:
    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void Init() override {}

    void Open();
    void Close();
    /// As the store opens: the first generation swaps its HUD for the store's copy; the second keeps its HUD.
    void OpenStoreHud();
    void CloseStoreHud();
    /// The chosen generation's HUD; null until the frame has made it.
    BaseInventoryHudPanel* GetPanel() const;

private:
    bool UsesNewPanel() const;

    // Injected; the frame and the configuration outlive the controller.
    Kestrane::UIFramework::UIFrame* uiFrame = nullptr;
    Game::Config::RemoteConfigsManager* remoteConfigsManager = nullptr;
};

}  // namespace UI::Panels
