/*
 * Keeps the free-chest button in step with the chest service and turns a click into the opening
 * popup. Refresh is the one place that reads the state; it runs on opening, on a timer and when
 * the server time arrives, and leaves the result in _prevState. OpenChest decides by that stored
 * state, not by a new query. The chest scene draws from opening until the panel has closed.
 */
#include "src/screens/hud/panels/ChestButtonPanel.h"

#include "src/screens/hud/panels/ICashTournamentButton.h"
#include "src/screens/hud/panels/IChestButtonScene.h"
#include "src/screens/hud/panels/IFreeChestService.h"

#include "src/core/services/ITextTranslator.h"
#include "src/core/states/GameState.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/AppSignals.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextureImage.h"

#include <string>

namespace UI::Panels
{

using Game::Data::FreeChestState;

void ChestButtonPanel::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(signalHub)
        .Inject(localization)
        .InjectOptional(freeChestManager)
        .InjectOptional(renderScene)
        .InjectOptional(cashTournament);
}

void ChestButtonPanel::OnCreated()
{
    if (Platform::UI::Button* chest = _chest.Get())
        chest->OnClick().AddListener([this] { OpenChest(); }, this);
    listeners.Listen<Game::Signals::GameStateChangedSignal>(*signalHub, [this](Game::GameStates::GameState, Game::GameStates::GameState next) {
        if (next == Game::GameStates::GameState::Playing)
            UI_Close();
    });
    // Server time can change the cooldown, so the button refreshes at once instead of waiting for
    // the next poll.
    listeners.Listen<Game::Signals::OnGetTimeFromServerSignal>(*signalHub, [this] { Refresh(); });
}

void ChestButtonPanel::OnOpening()
{
    Refresh();
    if (renderScene == nullptr)
        return;
    renderScene->SetRendering(true);
    if (Platform::UI::TextureImage* image = chestImage.Get())
        image->SetTexture(renderScene->GetRenderTexture());
}

// Pairs with SetRendering(true) in OnOpening; without it the scene would keep drawing for a closed
// button.
void ChestButtonPanel::OnClosed()
{
    if (renderScene != nullptr)
        renderScene->SetRendering(false);
}

void ChestButtonPanel::OnDestroyed() { listeners.Release(); }

void ChestButtonPanel::Update()
{
    // Starts at zero, so the first update already polls. The wait is then set anew, not added to:
    // an overshoot of 0.02 s is dropped, and polls come slightly more than a second apart.
    nextUpdate -= Platform::Runtime::Current().GetClock().DeltaTime();
    if (nextUpdate > 0.0f)
        return;
    nextUpdate = PollSeconds;
    Refresh();
}

void ChestButtonPanel::Refresh()
{
    // A missing service reads as None, and None returns before anything changes. The code below
    // can therefore use freeChestManager without a check.
    const FreeChestState state = freeChestManager != nullptr ? freeChestManager->GetChestState() : FreeChestState::None;
    if (state == FreeChestState::None)
        return;
    if (renderScene != nullptr && renderScene->IsLoaded())
        renderScene->SetBackEffectActive(state == FreeChestState::ReadyToClaim);
    // A state other than the two handled below is stored too: the look stays, but a click no
    // longer opens the chest.
    _prevState = state;
    if (state == FreeChestState::Cooldown)
    {
        PlayState(WaitState);
        ShowTimeLeft(freeChestManager->GetDisplayTime());
    }
    else if (state == FreeChestState::ReadyToClaim)
    {
        PlayState(FullState);
        ShowTimeLeft(localization->Translate("FREE"));
    }
}

void ChestButtonPanel::OpenChest()
{
    // Refresh stores ReadyToClaim only when the service reported it, so this check also covers a
    // missing service and a click before the first refresh.
    if (_prevState != FreeChestState::ReadyToClaim)
        return;
    PlayState(OpeningState);
    freeChestManager->SetGiftAnimationPlaying(true);
    const Platform::UI::TextureImage* image = chestImage.Get();
    // The popup's chest starts where the drawn one is, or at the panel itself when the image is
    // missing.
    const Platform::Vector3 from = image != nullptr ? image->GetTransform().GetPosition() : GetTransform().GetPosition();
    freeChestManager->OpenDailyChestPopup(from);
    if (cashTournament != nullptr && cashTournament->IsEnabled())
        cashTournament->HideButton();
}

// A state already playing carries on: polled once a second, a restart would jump its loop every second.
void ChestButtonPanel::PlayState(const char* state) const
{
    Platform::Animator* animator = _animator.Get();
    if (animator != nullptr && animator->GetCurrentStateName() != state)
        animator->Play(state);
}

void ChestButtonPanel::ShowTimeLeft(const std::string& text) const
{
    // A poll that brings the same text leaves the label untouched.
    Platform::UI::Text* label = _timeLeft.Get();
    if (label != nullptr && label->GetText() != text)
        label->SetText(text);
}

}  // namespace UI::Panels
