/*
 * Registers a builder that puts the offline popup and its controller on one root object and wires
 * them together.
 */
#include "src/core/gameflow/FlightModeControllerTemplate.h"

#include "src/core/gameflow/FlightModeConfig.h"
#include "src/core/gameflow/FlightModeController.h"
#include "src/screens/popups/OfflinePopupLook.h"

#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Game::GameStates
{

void FlightModeControllerTemplate::Register(Platform::Resources& resources)
{
    resources.RegisterTemplate(Path, [](Platform::SceneObject& root) {
        // The popup first: the controller hides it as it wakes.
        const UI::Popups::OfflinePopupLook::Parts popup = UI::Popups::OfflinePopupLook::Build(root);
        FlightModeController& controller = root.AddComponent<FlightModeController>();
        controller._PopUpBlocker = &popup.Blocker;
        controller._popUpText = &popup.Message;
        controller._popupCloseButton = &popup.CloseButton.GetSceneObject();
        // The built-in text stands until the controller replaces it with a non-empty configured
        // one after the publisher's start-up.
        popup.Message.SetText(FlightModeConfig{}.PopUpText);
        // This only switches the blocker off and does not release held play; the in-game popup
        // deactivates the button while it is open.
        popup.CloseButton.OnClick().AddListener([&controller] { controller.HidePopup(); }, &controller);
    });
}

}  // namespace Game::GameStates
