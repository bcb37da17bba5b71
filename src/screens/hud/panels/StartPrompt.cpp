/*
 * Keeps one text in step with the theme and the language. Bind stores weak references, subscribes
 * to both signals and applies the current theme; later theme changes take the same route through
 * Colour.
 */
#include "src/screens/hud/panels/StartPrompt.h"

#include "src/core/config/Constants.h"
#include "src/core/config/ICurrentTheme.h"
#include "src/core/config/ThemeInfo.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/AppSignals.h"
#include "src/frameworks/signals/catalogue/ThemeSignals.h"

#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"

namespace UI::Panels
{

void StartPrompt::Bind(Kestrane::SignalHub::SignalHub& hub, const Game::ICurrentTheme* theme, Platform::UI::Text* text,
                       Platform::UI::LocalizedText* localized)
{
    label = text;
    translator = localized;
    // Both handlers capture `this`, so the prompt must not move while they are registered.
    listeners.Listen<Game::Signals::ChangeThemeSignal>(hub, [this](Game::ThemeInfo* changed) { Colour(changed); });
    listeners.Listen<Game::Signals::ChangeLanguage>(hub, [this] {
        if (Platform::UI::LocalizedText* localizedText = translator.Get())
            localizedText->Translate();
    });
    // The listener hears only later changes, so the theme already in force is applied here.
    if (theme != nullptr)
        Colour(theme->Theme());
}

Platform::Color StartPrompt::ColorFor(const Game::ThemeInfo& theme)
{
    return theme.IsSwipeToStartWhiteText ? Game::Config::Constants::Colors::White : Game::Config::Constants::Colors::Grey;
}

// Does nothing when the text has gone or there is no theme.
void StartPrompt::Colour(const Game::ThemeInfo* theme) const
{
    Platform::UI::Text* text = label.Get();
    if (text != nullptr && theme != nullptr)
        text->SetColor(ColorFor(*theme));
}

}  // namespace UI::Panels
