/*
 * Forwards each request of the game core to the injected screen frame, which opens the popup by
 * its class alone, with no properties; injection must come before the first request.
 */
#include "src/screens/popups/PopupOpener.h"

#include "src/screens/popups/RewardedVideoLoadingPopup.h"
#include "src/screens/popups/WelcomeBackPopup.h"

#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/ui_frame/UIFrame.h"

namespace UI::Popups
{

void PopupOpener::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) { fields.Inject(uiFrame); }

void PopupOpener::OpenWelcomeBackPopup() { uiFrame->Open<WelcomeBackPopup>(); }

void PopupOpener::OpenRewardedVideoLoadingPopup() { uiFrame->Open<RewardedVideoLoadingPopup>(); }

}  // namespace UI::Popups
