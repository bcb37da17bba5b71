/*
 * Shows and hides one second-generation currency counter by fading its alpha group, and sends taps
 * to the store. Being shown means the object is active, so a hide has to finish its fade before
 * switching the object off, and isHiding marks that interval. Show, Hide and TempShow each stop a
 * running timed show first, then start a fade that replaces the previous one. The timed show fades
 * in, waits, and fades out again unless a cup should stay. OnShow fires as the counter appears,
 * OnHide once it is switched off.
 */
#include "src/screens/hud/InventoryNewTypePanel.h"

#include "src/screens/hud/IHudStore.h"

#include "src/core/config/Constants.h"
#include "src/frameworks/audio/AudioManager.h"
#include "src/frameworks/injection/InjectionFields.h"

#include "platform/core/SceneObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace UI::Panels
{
namespace
{

using Game::Data::InventoryType;

// The store's shop sections, by the store's numbering (None 0, Ads 1, ExtraCannon 2, Hearts 3,
// Diamonds 4, Skipits 5); the enumeration itself belongs to the store.
constexpr auto NoSection = static_cast<Game::ShopSection>(0);
constexpr auto HeartsSection = static_cast<Game::ShopSection>(3);
constexpr auto DiamondsSection = static_cast<Game::ShopSection>(4);
constexpr auto SkipitsSection = static_cast<Game::ShopSection>(5);

Game::ShopSection SectionSelling(InventoryType type)
{
    switch (type)
    {
        case InventoryType::Diamond:
            return DiamondsSection;
        case InventoryType::Skipits:
            return SkipitsSection;
        case InventoryType::ExtraLife:
            return HeartsSection;
        default:
            return NoSection;
    }
}

}  // namespace

void InventoryNewTypePanel::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(audioManager).InjectOptional(store);
    BaseInventoryTypePanel::DeclareInjections(fields);
}

Platform::UI::RectTransform* InventoryNewTypePanel::LayoutRect() const { return rect.Get(); }

bool InventoryNewTypePanel::IsShown() const { return GetSceneObject().IsActiveSelf(); }

// Asked by Show only; TempShow skips it. Cups need a balance above 0, while a Skipits counter
// follows the visibility rules and may show when they give no answer.
bool InventoryNewTypePanel::MayShow() const
{
    if (type == InventoryType::Cup)
        return Balance() > 0.0;
    // A ticket counter the rules keep off (tickets switched off, none held) stays off: shown, it would
    // only be switched off again by the next refresh.
    if (type == InventoryType::Skipits)
        return VisibilityByRules().value_or(true);
    return true;
}

void InventoryNewTypePanel::Show()
{
    if (!MayShow())
        return;
    // Comes before the early return, so that a counter already visible through a timed show loses
    // its pending fade-out and stays.
    StopTempShow();
    if (IsStaying())
        return;
    Appear();
    FadeIn(FadeSeconds);
}

// A counter already fading out is still active, so it passes the check and its fade restarts with
// layout ignoring on. This matters after a timed show, whose own fade-out leaves the counter in
// the layout.
void InventoryNewTypePanel::Hide()
{
    StopTempShow();
    if (!IsShown())
        return;
    FadeOutAndSwitchOff(true);
}

void InventoryNewTypePanel::TempShow()
{
    StopTempShow();
    if (IsStaying())
        return;
    GetSceneObject().SetActive(true);
    StartTempShow(TempShowRoutine());
}

Platform::Routine InventoryNewTypePanel::TempShowRoutine()
{
    Appear();
    FadeIn(TempShowFadeInSeconds);
    co_await Platform::WaitSeconds(TempShowSeconds);
    // A cup won in the last seconds of a level stays for the level-complete screen.
    if (type == InventoryType::Cup && !IsPlaying())
        co_return;
    FadeOutAndSwitchOff(false);
}

// Undoes what a finished hide left behind, the inactive object and the ignored layout, before the
// fade-in begins.
void InventoryNewTypePanel::Appear()
{
    GetSceneObject().SetActive(true);
    SetLayoutIgnored(false);
    OnShow.Invoke();
}

void InventoryNewTypePanel::FadeIn(float seconds)
{
    KillFade();
    if (Platform::UI::AlphaGroup* group = canvasGroup.Get())
        Platform::UI::UiTweens::Fade(*group, 1.0f, seconds).SetEase(Platform::Ease::OutBack).SetTimeMode(Platform::TimeMode::Real);
}

void InventoryNewTypePanel::FadeOutAndSwitchOff(bool ignoreLayout)
{
    KillFade();
    // The fade may outlast the counter, so the completion holds a weak reference and does nothing
    // once the counter is gone.
    Platform::WeakRef<InventoryNewTypePanel> self(this);
    const auto switchOff = [self, ignoreLayout] {
        InventoryNewTypePanel* panel = self.Get();
        if (panel == nullptr)
            return;
        panel->isHiding = false;
        if (ignoreLayout)
            panel->SetLayoutIgnored(true);
        panel->GetSceneObject().SetActive(false);
        panel->OnHide.Invoke();
    };
    Platform::UI::AlphaGroup* group = canvasGroup.Get();
    if (group == nullptr)
    {
        // With no alpha group there is nothing to fade, so the counter goes off at once and OnHide
        // still fires.
        switchOff();
        return;
    }
    // Set only after KillFade, which clears the flag. From here until switchOff runs, IsStaying is
    // false, so a Show arriving mid-fade goes on to fade the counter back in.
    isHiding = true;
    Platform::UI::UiTweens::Fade(*group, 0.0f, FadeSeconds)
        .SetEase(Platform::Ease::InSine)
        .SetTimeMode(Platform::TimeMode::Real)
        .OnComplete(switchOff);
}

void InventoryNewTypePanel::KillFade()
{
    isHiding = false;
    if (Platform::UI::AlphaGroup* group = canvasGroup.Get())
        Platform::TweenManager::Current().KillTarget(group);
}

void InventoryNewTypePanel::OnCounterStarted()
{
    rect = Platform::UI::RectTransform::Of(GetSceneObject());
    if (Platform::UI::Button* tapped = button.Get())
        tapped->OnClick().AddListener([this] { OnClicked(); }, this);
}

// The click listener captures this, so it is removed by the same owner key it was added with
// before the counter goes away.
void InventoryNewTypePanel::OnDestroy()
{
    if (Platform::UI::Button* tapped = button.Get())
        tapped->OnClick().RemoveListeners(this);
    BaseInventoryTypePanel::OnDestroy();
}

void InventoryNewTypePanel::OnClicked()
{
    // Outside the menu a tap is ignored completely, without even the button sound.
    if (store == nullptr || !store->IsHudButtonsPanelVisible())
        return;
    audioManager->PlaySound(Game::Config::Constants::Audio::BUTTON, 1.0f, false);
    const Game::ShopSection section = SectionSelling(type);
    if (store->IsStoreVisible())
        store->ShowShopSection(section);
    else
        store->OpenStoreAtShop(section);
}

}  // namespace UI::Panels
