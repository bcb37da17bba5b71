#pragma once

#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/ui_frame/UIScreen.h"

#include "platform/core/WeakRef.h"
#include "platform/tween/Tween.h"

namespace Platform::UI
{
class Button;
}

namespace Game::GameStates
{
class GameStateManager;
}

namespace UI::Panels
{

/// The pause screen: a tap anywhere resumes play. Taps are ignored for a moment after it has opened, so
/// the tap that paused the game cannot resume it at once.
class GamePausedPanel final : public Kestrane::UIFramework::UIScreen<>, public Kestrane::InjectionFramework::IInjectable
{
public:
    static constexpr float TapGuardSeconds = 0.25f;  // real time, from the end of the opening

    // Set on the template: the full-screen button.
    Platform::WeakRef<Platform::UI::Button> BackgroundButton;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

protected:
    void OnCreated() override;
    void OnOpened() override;
    void OnClosing() override;

private:
    Game::GameStates::GameStateManager* gameStateManager = nullptr;
    Platform::Tween tapGuard;
};

}  // namespace UI::Panels
