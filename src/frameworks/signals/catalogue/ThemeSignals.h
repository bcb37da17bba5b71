#pragma once

#include "src/frameworks/signals/ASignal.h"
#include "src/frameworks/signals/catalogue/SignalPayloads.h"

// Signals of the background themes.
namespace Game::Signals
{

/// The colours of this theme are to be applied.
class ChangeThemeSignal final : public Kestrane::SignalHub::ASignal<ThemeInfo*> {};

/// Previous theme, new theme: the player changed the theme.
class ThemeChangedSignal final : public Kestrane::SignalHub::ASignal<ThemeMeta*, ThemeMeta*> {};

/// A theme was unlocked.
class ThemeUnlockedSignal final : public Kestrane::SignalHub::ASignal<ThemeMeta*> {};

}  // namespace Game::Signals
