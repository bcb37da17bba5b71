#pragma once

#include "src/frameworks/signals/ASignal.h"
#include "src/frameworks/signals/catalogue/SignalPayloads.h"

#include <cstdint>

// Signals of the run's score and of the bests it beats at game over.
namespace Game::Signals
{

/// The run's score after points were added.
class LevelScoreAddedSignal final : public Kestrane::SignalHub::ASignal<std::int64_t> {};

/// Previous daily best, run score: the run beat a daily best above 0.
class DailyRecordSignal final : public Kestrane::SignalHub::ASignal<std::int64_t, std::int64_t> {};

/// Previous all-time best, run score: the run beat an all-time best above 0.
class NewRecordSignal final : public Kestrane::SignalHub::ASignal<std::int64_t, std::int64_t> {};

/// Previous session best, run score: the run beat a session best above 0.
class SessionRecordSignal final : public Kestrane::SignalHub::ASignal<std::int64_t, std::int64_t> {};

/// At game over, none of the three record signals was sent.
class NoRecordSignal final : public Kestrane::SignalHub::ASignal<> {};

}  // namespace Game::Signals
