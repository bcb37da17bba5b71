/*
 * Switches the game to the Paused state when the pause button is pressed.
 */
#include "src/screens/hud/panels/PauseButtonPanel.h"

#include "src/core/states/GameState.h"
#include "src/core/states/GameStateManager.h"
#include "src/frameworks/injection/InjectionFields.h"

#include "platform/ui/Button.h"

namespace UI::Panels
{

void PauseButtonPanel::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) { fields.Inject(gameStateManager); }

void PauseButtonPanel::OnCreated()
{
    // Without a button on the template no listener is added. The manager is used only at the
    // press.
    if (Platform::UI::Button* button = Button.Get())
        button->OnClick().AddListener([this] { gameStateManager->ChangeGameState(Game::GameStates::GameState::Paused); }, this);
}

}  // namespace UI::Panels
