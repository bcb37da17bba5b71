/*
 * Routes requests for the currency HUD to the screen of the generation chosen by remote
 * configuration. The setting is read again on each call and not cached, so opening and closing
 * address the same screen only while it stays unchanged.
 */
#include "src/screens/hud/InventoryPanelController.h"

#include "src/screens/hud/InventoryHudPanel.h"
#include "src/screens/hud/InventoryHudPanelStore.h"
#include "src/screens/hud/InventoryNewHudPanel.h"

#include "src/core/config/RemoteConfigsManager.h"
#include "src/core/config/UIConfig.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/ui_frame/UIFrame.h"

namespace UI::Panels
{

void InventoryPanelController::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(uiFrame).Inject(remoteConfigsManager);
}

bool InventoryPanelController::UsesNewPanel() const { return remoteConfigsManager->UIConfig().UseNewInventoryPanel; }

void InventoryPanelController::Open()
{
    if (UsesNewPanel())
        uiFrame->Open<InventoryNewHudPanel>();
    else
        uiFrame->Open<InventoryHudPanel>();
}

void InventoryPanelController::Close()
{
    if (UsesNewPanel())
        uiFrame->Close<InventoryNewHudPanel>();
    else
        uiFrame->Close<InventoryHudPanel>();
}

// Only the first generation has a separate store copy. Its normal HUD closes before the copy
// opens, so the two are not open together; CloseStoreHud reverses this in the opposite order.
void InventoryPanelController::OpenStoreHud()
{
    if (UsesNewPanel())
        return;
    Close();
    uiFrame->Open<InventoryHudPanelStore>();
}

void InventoryPanelController::CloseStoreHud()
{
    if (UsesNewPanel())
        return;
    uiFrame->Close<InventoryHudPanelStore>();
    Open();
}

// Both screens come back as their common base, so callers need not know the generation, but they
// must handle null.
BaseInventoryHudPanel* InventoryPanelController::GetPanel() const
{
    if (UsesNewPanel())
        return uiFrame->GetScreen<InventoryNewHudPanel>();
    return uiFrame->GetScreen<InventoryHudPanel>();
}

}  // namespace UI::Panels
