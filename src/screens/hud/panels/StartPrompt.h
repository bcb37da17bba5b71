#pragma once

#include "src/frameworks/signals/SignalScope.h"

#include "platform/core/Math.h"
#include "platform/core/WeakRef.h"

namespace Platform::UI
{
class LocalizedText;
class Text;
}  // namespace Platform::UI

namespace Game
{
class ICurrentTheme;
class ThemeInfo;
}  // namespace Game

namespace UI::Panels
{

/// The start prompt of the swipe-to-start panel and of the booster offer: a translated text in the
/// theme's prompt colour, coloured again when the theme changes and translated again when the language
/// does. Its owner binds it once the screen is injected; the listeners go with it.
class StartPrompt final
{
public:
    /// `theme` may be null (no theme service): the text keeps its template colour.
    void Bind(Kestrane::SignalHub::SignalHub& hub, const Game::ICurrentTheme* theme, Platform::UI::Text* label,
              Platform::UI::LocalizedText* translator);
    void Release() noexcept { listeners.Release(); }

    /// White on themes that ask for white prompt text, grey on the others.
    static Platform::Color ColorFor(const Game::ThemeInfo& theme);

private:
    void Colour(const Game::ThemeInfo* theme) const;

    Platform::WeakRef<Platform::UI::Text> label;
    Platform::WeakRef<Platform::UI::LocalizedText> translator;
    Kestrane::SignalHub::SignalScope listeners;  // last, so released first
};

}  // namespace UI::Panels
