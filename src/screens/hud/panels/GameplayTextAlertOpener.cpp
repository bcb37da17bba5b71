/*
 * Turns a plain call into opening the alert screen, so its caller needs no screen types.
 */
#include "src/screens/hud/panels/GameplayTextAlertOpener.h"

#include "src/screens/hud/panels/GameplayTextAlert.h"
#include "src/screens/hud/panels/GameplayTextAlertPanelProperties.h"

#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/ui_frame/UIFrame.h"

namespace UI::Panels
{

void GameplayTextAlertOpener::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) { fields.Inject(uiFrame); }

void GameplayTextAlertOpener::OpenGameplayTextAlert(const std::string& textName, float closeDelay)
{
    // Both values pass unchanged: the alert translates the key and counts the delay in real
    // seconds.
    uiFrame->Open<GameplayTextAlert>(GameplayTextAlertPanelProperties(textName, closeDelay));
}

}  // namespace UI::Panels
