#pragma once

#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/ui_frame/UIScreen.h"

#include "platform/core/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Kestrane::AudioFramework
{
class AudioManager;
}

namespace Game::CrossPromo
{
class ICrossPromoOpener;
}

namespace UI::Components
{

/// The base of the plain popups (tournament popups, the piggy-race rules): it wires the close, claim and
/// full-screen background buttons, plays the dialog sounds and keeps the publisher's cross-promotion
/// overlay hidden while the popup shows. Each control is optional. Subclasses override Close and Claim to
/// add their effects and call the base; a subclass with injected fields of its own lists them and then
/// calls this DeclareInjections.
class AbstractPopup : public Kestrane::UIFramework::UIScreen<>, public Kestrane::InjectionFramework::IInjectable
{
public:
    // Set on the template; each may be left out.
    Platform::WeakRef<Platform::UI::Text> titleText;  // the base never writes it
    Platform::WeakRef<Platform::UI::Button> closeButton;
    Platform::WeakRef<Platform::UI::Button> claimButton;
    Platform::WeakRef<Platform::UI::Button> backgroundClose;

    Platform::UI::Text* TitleText() const { return titleText.Get(); }
    Platform::UI::Button* CloseButton() const { return closeButton.Get(); }
    Platform::UI::Button* ClaimButton() const { return claimButton.Get(); }

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    // The frame's close with a callback stays reachable beside the popup's own Close().
    using Kestrane::UIFramework::UIScreen<>::Close;
    /// Offers the cross-promotion overlay again, plays "Button" and asks the frame to close the popup.
    virtual void Close();
    /// Plays "Button", then Close(): a claim plays "Button" twice.
    virtual void Claim();

protected:
    void OnCreated() override;
    void OnOpening() override;

    // Injected; both services outlive every screen. Without the cross-promotion, closing offers nothing.
    Kestrane::AudioFramework::AudioManager* audioManager = nullptr;
    Game::CrossPromo::ICrossPromoOpener* crossPromoManager = nullptr;
};

}  // namespace UI::Components
