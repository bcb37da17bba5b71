/*
 * Shows the popup for an unlocked theme by wrapping its entry in the popup's properties and
 * opening that on the screen frame. The frame must be injected before the first call.
 */
#include "src/meta/themes/ThemeUnlockedPopupOpener.h"

#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/ui_frame/UIFrame.h"
#include "src/screens/popups/ThemeUnlockedPopup.h"
#include "src/screens/popups/ThemeUnlockedPopupProperties.h"

namespace Game
{

void ThemeUnlockedPopupOpener::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) { fields.Inject(uiFrame); }

void ThemeUnlockedPopupOpener::OpenThemeUnlockedPopup(const ThemeMeta& meta)
{
    uiFrame->Open<UI::Popups::ThemeUnlockedPopup>(UI::Popups::ThemeUnlockedPopupProperties(meta));
}

}  // namespace Game
