#pragma once

#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/ui_frame/UIScreen.h"

#include "platform/core/WeakRef.h"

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

/// The pause button shown during play: a click pauses the game.
class PauseButtonPanel final : public Kestrane::UIFramework::UIScreen<>, public Kestrane::InjectionFramework::IInjectable
{
public:
    // Set on the template.
    Platform::WeakRef<Platform::UI::Button> Button;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

protected:
    void OnCreated() override;

private:
    Game::GameStates::GameStateManager* gameStateManager = nullptr;
};

}  // namespace UI::Panels
