#pragma once

#include "src/frameworks/injection/IInitializable.h"
#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Object.h"

namespace Game::Config
{
class RemoteConfigsManager;
}

namespace Kestrane::UIFramework
{
class UIFrame;
class UIScreenBase;
}  // namespace Kestrane::UIFramework

namespace UI::Panels
{

/// The one door through which the game opens, closes and finds the upgrade screen: the generation that
/// remote configuration chose (UIConfig.UseNewUpgradePanel), which is the only one the frame creates.
class UpgradePanelController final : public Platform::Object,
                                     public Kestrane::InjectionFramework::IInitializable,
                                     public Kestrane::InjectionFramework::IInjectable
{
public:
    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void Init() override {}

    void Open();
    void Close();
    /// The screen of the chosen generation, or null while the frame has not created it.
    Kestrane::UIFramework::UIScreenBase* GetPanel() const;
    bool UsesNewPanel() const;

private:
    // Injected; both live as long as the game scene.
    Kestrane::UIFramework::UIFrame* uiFrame = nullptr;
    Game::Config::RemoteConfigsManager* remoteConfigsManager = nullptr;
};

}  // namespace UI::Panels
