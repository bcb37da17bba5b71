/*
 * Resumes play on a tap of the background, with a short dead time after each opening. The click
 * listener is added once, at creation; OnOpened disables the button and schedules its return, and
 * OnClosing cancels that call.
 */
#include "src/screens/hud/panels/GamePausedPanel.h"

#include "src/core/states/GameState.h"
#include "src/core/states/GameStateManager.h"
#include "src/frameworks/injection/InjectionFields.h"

#include "platform/ui/Button.h"

namespace UI::Panels
{

void GamePausedPanel::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) { fields.Inject(gameStateManager); }

void GamePausedPanel::OnCreated()
{
    if (Platform::UI::Button* button = BackgroundButton.Get())
        button->OnClick().AddListener([this] { gameStateManager->ChangeGameState(Game::GameStates::GameState::Playing); }, this);
}

void GamePausedPanel::OnOpened()
{
    Platform::UI::Button* button = BackgroundButton.Get();
    if (button == nullptr)
        return;
    button->SetInteractable(false);
    // Real time: the game stands still behind this screen.
    Platform::WeakRef<Platform::UI::Button> target(button);
    // A call left from before would otherwise enable the button too early and cut the new guard
    // short.
    tapGuard.Kill();
    tapGuard = Platform::Tween::DelayedCall(
                   TapGuardSeconds,
                   [target] {
                       // The weak reference lets the call pass quietly if the button is gone by
                       // then.
                       if (Platform::UI::Button* guarded = target.Get())
                           guarded->SetInteractable(true);
                   },
                   Platform::TimeMode::Real)
                   .SetTarget(this);
}

void GamePausedPanel::OnClosing()
{
    // Closed within the guard: the next opening starts a guard of its own.
    tapGuard.Kill();
}

}  // namespace UI::Panels
