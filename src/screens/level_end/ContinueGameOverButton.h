#pragma once

#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"

namespace Platform::UI
{
class Button;
}

namespace Game::Ads
{
class GameAdsManager;
}
namespace Game::GameStates
{
class GameStateManager;
}

namespace UI::Panels
{

/// The game-over screen's way back to the menu: an interstitial when one is due, then Waiting. Each
/// showing of the button leads back once, however often it is tapped.
class ContinueGameOverButton final : public Platform::Component, public Kestrane::InjectionFramework::IInjectable
{
public:
    // Set on the template.
    Platform::WeakRef<Platform::UI::Button> button;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    void OnEnable() override;
    void OnDisable() override;

    /// The interstitial (shown, skipped or refused), then the menu.
    void Continue();

    /// The same way back, for the game-over screen once its spinner has hidden.
    static void LeaveToMenu(Game::Ads::GameAdsManager& ads, Game::GameStates::GameStateManager& states);

private:
    Game::Ads::GameAdsManager* gameAdsManager = nullptr;
    Game::GameStates::GameStateManager* gameStateManager = nullptr;
    bool isLeaving = false;
};

}  // namespace UI::Panels
