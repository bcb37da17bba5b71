#pragma once

#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Component.h"
#include "platform/ui/PointerHandlers.h"

namespace Game::GameStates
{
class GameStateManager;
}

namespace UI::Components
{

/// Starts play the moment the finger touches it (on press, not release): the game goes to StartPlay,
/// unless the offline-blocking controller refuses the start and shows its popup instead.
class PlayButton final : public Platform::Component,
                         public Platform::UI::IPointerDownHandler,
                         public Kestrane::InjectionFramework::IInjectable
{
public:
    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void OnPointerDown(const Platform::UI::PointerEventData& eventData) override;

private:
    void StartPlay();

    Game::GameStates::GameStateManager* gameStateManager = nullptr;
};

}  // namespace UI::Components
