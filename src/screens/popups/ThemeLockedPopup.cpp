/*
 * Shows how far the player has come towards a locked theme, as a fill, a slider and a
 * "current/target" text. Opening binds the buttons and fills the card from the typed record that
 * the base class keeps; OK and the background both go through Close, and OnClosing undoes the
 * bindings.
 */
#include "src/screens/popups/ThemeLockedPopup.h"

#include "src/screens/popups/IThemeCardSource.h"

#include "src/core/config/Constants.h"
#include "src/frameworks/audio/AudioManager.h"
#include "src/frameworks/injection/InjectionFields.h"

#include "platform/os/TextFormat.h"

namespace UI::Popups
{
namespace
{
namespace Audio = Game::Config::Constants::Audio;
}  // namespace

void ThemeLockedPopup::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    // Optional, so Refresh has to check it before use.
    fields.InjectOptional(themeManager);
    PopupWithProperties::DeclareInjections(fields);
}

void ThemeLockedPopup::OnOpening()
{
    for (const Platform::WeakRef<Platform::UI::Button>* button : {&OkButton, &backgroundButton})
        if (Platform::UI::Button* target = button->Get())
            target->OnClick().AddListener([this] { Close(); }, this);
    audioManager->PlaySound(Audio::DIALOG_OPEN, 1.0f, false);
    Refresh();
}

void ThemeLockedPopup::Refresh()
{
    // The base keeps the last record it accepted, so an opening without one shows the previous
    // theme again.
    const ThemeLockedPopupProperties* properties = PopupProperties();
    if (themeManager == nullptr || properties == nullptr || properties->ThemeMeta == nullptr)
        return;
    const ThemeCard card = themeManager->GetThemeCard(*properties->ThemeMeta);
    // One value drives both the fill and the slider, so the two agree.
    const float progress = card.Progress();
    if (Platform::UI::Image* thumbnail = ThumbnailBgImage.Get())
        thumbnail->SetFillAmount(progress);
    if (Platform::UI::Slider* slider = ProgressSlider.Get())
        slider->SetNormalizedValue(progress);
    if (Platform::UI::Text* info = InfoText.Get())
        info->SetText(card.InfoText);
    // A card at 3 with a target of 10 reads "3/10".
    if (Platform::UI::Text* text = ProgressText.Get())
        text->SetText(Platform::TextFormat::Format("{0}/{1}", {card.CurrentValue, card.Target}));
}

void ThemeLockedPopup::Close()
{
    // A second tap during the closing transition stops here, without another click sound or close
    // request.
    if (!IsVisible() || IsClosing())
        return;
    audioManager->PlaySound(Audio::BUTTON, 1.0f, false);
    UI_Close();
}

void ThemeLockedPopup::OnClosing()
{
    for (const Platform::WeakRef<Platform::UI::Button>* button : {&OkButton, &backgroundButton})
        if (Platform::UI::Button* target = button->Get())
            target->OnClick().RemoveListeners(this);
    audioManager->PlaySound(Audio::DIALOG_CLOSE, 1.0f, false);
}

}  // namespace UI::Popups
