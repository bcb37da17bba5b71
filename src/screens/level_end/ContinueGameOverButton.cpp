#include "src/screens/level_end/ContinueGameOverButton.h"

#include "src/core/services/GameAdsManager.h"
#include "src/core/states/GameState.h"
#include "src/core/states/GameStateManager.h"
#include "src/frameworks/injection/InjectionFields.h"

#include "platform/ui/Button.h"

namespace UI::Panels
{

void ContinueGameOverButton::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(gameAdsManager).Inject(gameStateManager);
}

void ContinueGameOverButton::OnEnable()
{
    isLeaving = false;
    if (Platform::UI::Button* target = button.Get())
        target->OnClick().AddListener([this] { Continue(); }, this);
}

void ContinueGameOverButton::OnDisable()
{
    if (Platform::UI::Button* target = button.Get())
        target->OnClick().RemoveListeners(this);
}

void ContinueGameOverButton::Continue()
{
    // A second tap while the interstitial is on its way must not ask for another, nor change the state twice.
    if (isLeaving)
        return;
    isLeaving = true;
    LeaveToMenu(*gameAdsManager, *gameStateManager);
}

void ContinueGameOverButton::LeaveToMenu(Game::Ads::GameAdsManager& ads, Game::GameStates::GameStateManager& states)
{
    Game::GameStates::GameStateManager* target = &states;  // the game-state manager outlives every advert
    ads.TryShowInterstitialVideo([target] { target->ChangeGameState(Game::GameStates::GameState::Waiting); });
}

}  // namespace UI::Panels
