#pragma once

#include "src/screens/hud/BaseInventoryTypePanel.h"

#include "platform/core/WeakRef.h"
#include "platform/ui/UiEvent.h"

namespace Kestrane::AudioFramework
{
class AudioManager;
}

namespace Platform::UI
{
class AlphaGroup;
class Button;
}  // namespace Platform::UI

namespace UI::Panels
{

class IHudStore;

/// A second-generation counter: shown exactly while its object is active, fading in and out on real time.
/// Tapped in the menu, it opens the store's shop at the section that sells its currency.
class InventoryNewTypePanel final : public BaseInventoryTypePanel
{
public:
    static constexpr float FadeSeconds = 0.15f;
    static constexpr float TempShowFadeInSeconds = 0.5f;

    Platform::UI::UiEvent<> OnShow;
    Platform::UI::UiEvent<> OnHide;

    // Set on the template.
    Platform::WeakRef<Platform::UI::AlphaGroup> canvasGroup;
    Platform::WeakRef<Platform::UI::Button> button;  // optional

    void Show() override;
    void TempShow() override;
    void Hide() override;
    bool IsShown() const;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void OnDestroy() override;

protected:
    Platform::UI::RectTransform* LayoutRect() const override;
    void OnCounterStarted() override;

private:
    /// Fading out still counts as shown for the rules, but a Show or TempShow that arrives meanwhile
    /// must bring the counter back rather than let the fade switch it off.
    bool IsStaying() const { return IsShown() && !isHiding; }
    bool MayShow() const;
    void Appear();
    void FadeIn(float seconds);
    void FadeOutAndSwitchOff(bool ignoreLayout);
    void KillFade();
    Platform::Routine TempShowRoutine();
    void OnClicked();

    Kestrane::AudioFramework::AudioManager* audioManager = nullptr;
    // Optional: the store is served from outside the HUD; without it a tap does nothing.
    IHudStore* store = nullptr;
    Platform::WeakRef<Platform::UI::RectTransform> rect;
    bool isHiding = false;
};

}  // namespace UI::Panels
