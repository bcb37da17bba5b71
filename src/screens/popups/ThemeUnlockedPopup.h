#pragma once

#include "src/screens/popups/PopupWithProperties.h"
#include "src/screens/popups/ThemeUnlockedPopupProperties.h"

#include "platform/core/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace UI::Popups
{

class IThemeCardSource;

/// Announces a theme the player has just unlocked: its thumbnail, the quest met and "current/target".
class ThemeUnlockedPopup final : public PopupWithProperties<ThemeUnlockedPopupProperties>
{
public:
    // Set on the template.
    Platform::WeakRef<Platform::UI::Image> ThumbnailBgImage;  // shows the theme's thumbnail
    Platform::WeakRef<Platform::UI::Text> InfoText;
    Platform::WeakRef<Platform::UI::Text> ProgressText;
    Platform::WeakRef<Platform::UI::Button> OkButton;
    Platform::WeakRef<Platform::UI::Button> backgroundButton;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    using PopupWithProperties::Close;
    /// The OK handler: plays "Button" and closes.
    void Close() override;

protected:
    void OnOpening() override;
    void OnClosing() override;

private:
    void Refresh();

    // Optional: the themes live above the screens. Without them the card keeps what it showed.
    IThemeCardSource* themeManager = nullptr;
};

}  // namespace UI::Popups
