#pragma once

#include "src/frameworks/injection/IInjectable.h"
#include "src/playfield/spawn/IGameplayTextAlertOpener.h"

#include "platform/core/Object.h"

#include <string>

namespace Kestrane::UIFramework
{
class UIFrame;
}

namespace UI::Panels
{

/// Opens the gameplay text alert for the ball spawner, which sits below the screens.
class GameplayTextAlertOpener final : public Platform::Object,
                                      public Game::Spawn::IGameplayTextAlertOpener,
                                      public Kestrane::InjectionFramework::IInjectable
{
public:
    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void OpenGameplayTextAlert(const std::string& textName, float closeDelay) override;

private:
    Kestrane::UIFramework::UIFrame* uiFrame = nullptr;  // injected; the frame outlives the scene's services
};

}  // namespace UI::Panels
