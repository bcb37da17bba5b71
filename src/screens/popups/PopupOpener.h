#pragma once

#include "src/core/services/IRewardedVideoLoadingPopupOpener.h"
#include "src/core/services/IWelcomeBackPopupOpener.h"

#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Object.h"

namespace Kestrane::UIFramework
{
class UIFrame;
}

namespace UI::Popups
{

/// Opens the popups that the game core asks for by interface (the welcome-back offer, the notice that no
/// video is ready) through the screen frame.
class PopupOpener final : public Platform::Object,
                          public Game::Offline::IWelcomeBackPopupOpener,
                          public Game::Ads::IRewardedVideoLoadingPopupOpener,
                          public Kestrane::InjectionFramework::IInjectable
{
public:
    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    void OpenWelcomeBackPopup() override;
    void OpenRewardedVideoLoadingPopup() override;

private:
    Kestrane::UIFramework::UIFrame* uiFrame = nullptr;  // injected; the scene's frame outlives this
};

}  // namespace UI::Popups
