/*
 * Turns the game state and the screens on show into one control to tap and the pixel to press; the
 * tap itself is left to the caller. Pick looks at popups first, then hands over to the chooser for
 * the state. The choosers pass candidate controls to Reach, which fills in a target only when
 * TryTapPoint finds that a press would land, so a null Object is the shared answer for "nothing
 * now". The popup layers, cached on first use, are the only state kept between calls.
 */
#include "app/lib/autoplay/ScreenPicker.h"

#include "app/lib/autoplay/GameLookup.h"

#include "src/core/states/GameState.h"
#include "src/frameworks/ui_frame/UIFrame.h"
#include "src/frameworks/ui_frame/UILayer.h"
#include "src/screens/components/PlayButton.h"
#include "src/screens/components/RVButton.h"
#include "src/screens/hud/panels/BoosterDownButton.h"
#include "src/screens/hud/panels/BoosterLevelStartPanel.h"
#include "src/screens/hud/panels/GamePausedPanel.h"
#include "src/screens/level_end/ContinueGameOverButton.h"
#include "src/screens/level_end/GameOverPanel.h"
#include "src/screens/level_end/LevelCompletePanel.h"
#include "src/screens/level_end/RepairButton.h"
#include "src/screens/level_end/SecondChancePanel.h"
#include "src/screens/level_end/SpinnerWidget.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace OrbBurst::Autoplay
{
namespace
{
using Game::GameStates::GameState;

// Climbs from the hit through its parents, because a press may land on a child of the control,
// such as its label. A null hit skips the loop and gives false.
bool IsSelfOrInside(const Platform::SceneObject& object, const Platform::SceneObject* hit)
{
    for (const Platform::SceneObject* at = hit; at != nullptr; at = at->GetParent())
        if (at == &object)
            return true;
    return false;
}

// What a popup is closed with, most harmless first: closing or accepting what it gives, never buying.
constexpr std::string_view PopupDismissNames[] = {
    "CloseButton", "OkButton", "CollectButton", "ClaimButton", "ContinueButton", "CancelButton", "Background", "BackgroundButton"};
}  // namespace

ScreenPicker::ScreenPicker(GameLookup& game) : m_game(game) {}

bool ScreenPicker::TryTapPoint(const Platform::SceneObject& object, Platform::Vector2& screenPoint)
{
    Platform::UI::UiSystem* ui = Platform::UI::UiSystem::TryCurrent();
    const Platform::UI::RectTransform* rect = Platform::UI::RectTransform::Of(object);
    if (ui == nullptr || rect == nullptr || !object.IsActiveInHierarchy())
        return false;
    const Platform::Vector2 centre = Platform::UI::UiSystem::ScreenCenterOf(*rect);
    // The topmost hit decides: anything lying over the centre from outside the object's subtree
    // refuses it, and screenPoint is then left as it was.
    if (!IsSelfOrInside(object, ui->RaycastTopmost(centre)))
        return false;
    screenPoint = centre;
    return true;
}

// Accepts null, so callers can pass a reference's Get() unchecked. Object is set only after every
// check has passed.
TapTarget ScreenPicker::Reach(Platform::UI::Button* button)
{
    TapTarget target;
    if (button != nullptr && button->IsActiveAndEnabled() && button->IsInteractable() &&
        TryTapPoint(button->GetSceneObject(), target.ScreenPoint))
        target.Object = &button->GetSceneObject();
    return target;
}

// Serves pressables whose static type is not a button, so there is no interactable check here,
// only the active state and the raycast.
TapTarget ScreenPicker::Reach(Platform::Component* pressable)
{
    TapTarget target;
    if (pressable != nullptr && pressable->IsActiveAndEnabled() && TryTapPoint(pressable->GetSceneObject(), target.ScreenPoint))
        target.Object = &pressable->GetSceneObject();
    return target;
}

TapTarget ScreenPicker::ByName(const Platform::SceneObject& root, std::span<const std::string_view> names)
{
    // Screens are small trees and this runs a few times a second outside play, so a plain search will do.
    std::vector<Platform::UI::Button*> buttons;
    root.GetComponentsInChildren(buttons);
    // Names form the outer loop, so their order beats the order in the tree: a reachable
    // CloseButton wins over an OkButton found earlier. One that cannot be reached is passed over
    // for the next match.
    for (std::string_view name : names)
        for (Platform::UI::Button* button : buttons)
            if (button->GetSceneObject().GetName() == name)
                if (TapTarget target = Reach(button); target.Object != nullptr)
                    return target;
    return {};
}

TapTarget ScreenPicker::SpinnerSkip(const Kestrane::UIFramework::UIScreenBase& screen)
{
    const auto* spinner = screen.GetSceneObject().GetComponentInChildren<UI::Panels::SpinnerWidget>();
    return spinner != nullptr ? Reach(spinner->skipButton.Get()) : TapTarget{};
}

template <class TScreen>
TScreen* ScreenPicker::Shown() const
{
    Kestrane::UIFramework::UIFrame* frame = m_game.Frame();
    // Only a screen that has finished opening takes the finger; one still sliding in is tried again later.
    return frame != nullptr && frame->IsShown<TScreen>() ? frame->GetScreen<TScreen>() : nullptr;
}

void ScreenPicker::CachePopupLayers()
{
    Kestrane::UIFramework::UIFrame* frame = m_game.Frame();
    // The flag must stay false until the frame is initialized, or an early call would fix an empty
    // list for good.
    if (m_layersCached || frame == nullptr || !frame->IsInitialized())
        return;
    // The layers are made once, when the frame starts; after that play only needs their flags.
    for (Kestrane::UIFramework::UILayer* layer : frame->GetAllLayers())
        if (layer->IsPopupLayer())
            m_popupLayers.emplace_back(layer);
    m_layersCached = true;
}

bool ScreenPicker::IsPopupShown()
{
    CachePopupLayers();
    for (const auto& layer : m_popupLayers)
        if (layer.Get() != nullptr && layer->IsAnyScreenVisible())
            return true;
    return false;
}

TapTarget ScreenPicker::Pick(GameState state, bool acceptRevive)
{
    // A visible popup ends the choice even when PickPopup comes back empty, as it does while the
    // popup is still opening; the screens beneath are not tried.
    if (IsPopupShown())
        return PickPopup();
    switch (state)
    {
    case GameState::Waiting:
    case GameState::StartPlay: return PickMenu();
    case GameState::Paused: return PickPaused();
    case GameState::SecondChance: return PickSecondChance(acceptRevive);
    case GameState::GameOver: return PickGameOver();
    case GameState::LevelComplete: return PickLevelComplete();
    case GameState::Playing:
    case GameState::None: break;
    }
    return {};
}

TapTarget ScreenPicker::PickPopup()
{
    // The top layer's last visible screen is the one in front.
    for (auto layer = m_popupLayers.rbegin(); layer != m_popupLayers.rend(); ++layer)
    {
        if (layer->Get() == nullptr)
            continue;
        const std::vector<Kestrane::UIFramework::UIScreenBase*> visible = (*layer)->GetVisibleScreens();
        // Goes backwards to meet the front screen first. With A and B visible in that order, B is
        // asked; if B is not yet fully shown, A is asked, and its buttons must still pass the
        // raycast. The first shown screen settles the result, even an empty one.
        for (auto screen = visible.rbegin(); screen != visible.rend(); ++screen)
            if ((*screen)->IsShown())
                return ByName((*screen)->GetSceneObject(), PopupDismissNames);
    }
    return {};
}

// While the offer is shown its skip button is the only candidate, so the play button is not tried
// even if skip cannot be reached yet.
TapTarget ScreenPicker::PickMenu()
{
    // The booster offer stands in front of the level: "no thanks" starts it without a booster.
    if (auto* offer = Shown<UI::Panels::BoosterLevelStartPanel>())
        return Reach(offer->skipButton.Get());
    Platform::Runtime* runtime = Platform::Runtime::TryCurrent();
    return runtime != nullptr ? Reach(runtime->FindFirstObjectOfType<UI::Components::PlayButton>()) : TapTarget{};
}

TapTarget ScreenPicker::PickPaused()
{
    auto* paused = Shown<UI::Panels::GamePausedPanel>();
    return paused != nullptr ? Reach(paused->BackgroundButton.Get()) : TapTarget{};
}

TapTarget ScreenPicker::PickSecondChance(bool acceptRevive)
{
    auto* offer = Shown<UI::Panels::SecondChancePanel>();
    if (offer == nullptr)
        return {};
    // Each way to revive is tried only when the one before it cannot be reached. If none can, the
    // choice falls through to retry although a revive was wanted.
    if (acceptRevive)
    {
        // Whatever this revive costs that the player has: a life, then a video, then diamonds.
        if (TapTarget life = Reach(offer->SpendLifeButton.Get()); life.Object != nullptr)
            return life;
        UI::Components::RVButton* video = offer->WatchRewardedAdsButton.Get();
        if (TapTarget watch = Reach(video != nullptr ? video->Button() : nullptr); watch.Object != nullptr)
            return watch;
        if (TapTarget diamonds = Reach(offer->SpendDiamondsButton.Get()); diamonds.Object != nullptr)
            return diamonds;
    }
    // Retry appears a moment after the offer; until then there is nothing to do but wait.
    if (TapTarget retry = Reach(offer->RetryButton.Get()); retry.Object != nullptr)
        return retry;
    // The last resort, so its target is returned as it is, empty or not.
    return Reach(offer->RetryButtonBackground.Get());
}

TapTarget ScreenPicker::PickGameOver()
{
    auto* over = Shown<UI::Panels::GameOverPanel>();
    if (over == nullptr)
        return {};
    if (TapTarget skip = SpinnerSkip(*over); skip.Object != nullptr)
        return skip;
    // The panel holds a scene object rather than a button, so the button is fetched through its
    // component; a null at either step ends as an empty target.
    Platform::SceneObject* continueObject = over->continueButton.Get();
    auto* proceed = continueObject != nullptr ? continueObject->GetComponent<UI::Panels::ContinueGameOverButton>() : nullptr;
    return Reach(proceed != nullptr ? proceed->button.Get() : nullptr);
}

TapTarget ScreenPicker::PickLevelComplete()
{
    auto* complete = Shown<UI::Panels::LevelCompletePanel>();
    if (complete == nullptr)
        return {};
    if (TapTarget skip = SpinnerSkip(*complete); skip.Object != nullptr)
        return skip;
    // Checked after the spinner, so the spinner's skip can be tapped while the panel itself cannot
    // be skipped yet; repair and background have to wait for it.
    if (!complete->CanSkip())
        return {};
    // A damaged cannon is worth a video before the next level.
    UI::Panels::RepairButton* repair = complete->repairButton.Get();
    if (TapTarget fix = Reach(repair != nullptr ? repair->Button() : nullptr); fix.Object != nullptr)
        return fix;
    return Reach(complete->BackgroundButton.Get());
}

}  // namespace OrbBurst::Autoplay
