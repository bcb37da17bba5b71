/*
 * Sends each request to whichever of the two upgrade screens the configuration selects. The choice
 * is not stored but read again on every call, so Open, Close and GetPanel reach the same screen as
 * long as the flag stays the same.
 */
#include "src/screens/upgrades/UpgradePanelController.h"

#include "src/screens/upgrades/UpgradeNewPanel.h"
#include "src/screens/upgrades/UpgradePanel.h"

#include "src/core/config/RemoteConfigsManager.h"
#include "src/core/config/UIConfig.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/ui_frame/UIFrame.h"

namespace UI::Panels
{

void UpgradePanelController::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(uiFrame).Inject(remoteConfigsManager);
}

// The screens' CanInstantiate reads the same flag through RemoteConfigs; the two must agree, or
// Open would ask for a screen that refuses to be created.
bool UpgradePanelController::UsesNewPanel() const { return remoteConfigsManager->UIConfig().UseNewUpgradePanel; }

void UpgradePanelController::Open()
{
    if (UsesNewPanel())
        uiFrame->Open<UpgradeNewPanel>();
    else
        uiFrame->Open<UpgradePanel>();
}

void UpgradePanelController::Close()
{
    if (UsesNewPanel())
        uiFrame->Close<UpgradeNewPanel>();
    else
        uiFrame->Close<UpgradePanel>();
}

Kestrane::UIFramework::UIScreenBase* UpgradePanelController::GetPanel() const
{
    if (UsesNewPanel())
        return uiFrame->GetScreen<UpgradeNewPanel>();
    return uiFrame->GetScreen<UpgradePanel>();
}

}  // namespace UI::Panels
