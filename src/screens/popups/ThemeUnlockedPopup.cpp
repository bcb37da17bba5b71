/*
 * Presents the card of a theme that was just unlocked, with an unlock sound in place of the usual
 * dialog one. OnOpening binds the buttons and calls Refresh, which asks the card source for the
 * theme named in the typed record; both buttons end in Close.
 */
#include "src/screens/popups/ThemeUnlockedPopup.h"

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

void ThemeUnlockedPopup::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.InjectOptional(themeManager);
    PopupWithProperties::DeclareInjections(fields);
}

void ThemeUnlockedPopup::OnOpening()
{
    // The listeners are tagged with this popup, which lets OnClosing remove them without keeping
    // handles.
    for (const Platform::WeakRef<Platform::UI::Button>* button : {&OkButton, &backgroundButton})
        if (Platform::UI::Button* target = button->Get())
            target->OnClick().AddListener([this] { Close(); }, this);
    audioManager->PlaySound(Audio::UNLOCK, 1.0f, false);
    Refresh();
}

void ThemeUnlockedPopup::Refresh()
{
    const ThemeUnlockedPopupProperties* properties = PopupProperties();
    // With no card source or no theme, the popup still opens and can be closed; its pictures and
    // texts stay as they were.
    if (themeManager == nullptr || properties == nullptr || properties->ThemeMeta == nullptr)
        return;
    const ThemeCard card = themeManager->GetThemeCard(*properties->ThemeMeta);
    if (Platform::UI::Image* thumbnail = ThumbnailBgImage.Get())
        thumbnail->SetPicture(card.Thumbnail);
    if (Platform::UI::Text* info = InfoText.Get())
        info->SetText(card.InfoText);
    if (Platform::UI::Text* text = ProgressText.Get())
        text->SetText(Platform::TextFormat::Format("{0}/{1}", {card.CurrentValue, card.Target}));
}

void ThemeUnlockedPopup::Close()
{
    if (!IsVisible() || IsClosing())
        return;
    // The click sound belongs to Close, so a close that bypasses it is silent.
    audioManager->PlaySound(Audio::BUTTON, 1.0f, false);
    UI_Close();
}

void ThemeUnlockedPopup::OnClosing()
{
    // Without this, the next opening would add a second listener to each button.
    for (const Platform::WeakRef<Platform::UI::Button>* button : {&OkButton, &backgroundButton})
        if (Platform::UI::Button* target = button->Get())
            target->OnClick().RemoveListeners(this);
}

}  // namespace UI::Popups
