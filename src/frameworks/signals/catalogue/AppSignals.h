#pragma once

#include "src/frameworks/signals/ASignal.h"
#include "src/frameworks/signals/catalogue/SignalPayloads.h"

// Signals of the application around the game: focus, pause, language, network time.
namespace Game::Signals
{

/// The application gained (true) or lost focus.
class ApplicationFocusStatusChangedSignal final : public Kestrane::SignalHub::ASignal<bool> {};

/// The application was paused (true) or resumed.
class ApplicationPauseStatusChangedSignal final : public Kestrane::SignalHub::ASignal<bool> {};

/// The player chose another language.
class ChangeLanguage final : public Kestrane::SignalHub::ASignal<> {};

/// Network time was obtained.
class OnGetTimeFromServerSignal final : public Kestrane::SignalHub::ASignal<> {};

}  // namespace Game::Signals
