#pragma once

#include "src/frameworks/signals/ASignal.h"
#include "src/frameworks/signals/catalogue/SignalPayloads.h"

// Signals of the game flow: state changes, levels, revives.
namespace Game::Signals
{

/// Previous state, next state; sent after the old state's exit and the new state's entry.
class GameStateChangedSignal final
    : public Kestrane::SignalHub::ASignal<GameStates::GameState, GameStates::GameState> {};

/// Completed level, new current level.
class LevelCompleteSignal final : public Kestrane::SignalHub::ASignal<int, int> {};

/// The player chose to retry on the second-chance panel.
class RetryRequestedSignal final : public Kestrane::SignalHub::ASignal<> {};

/// The player chose a revive and paid for it.
class SecondChanceRequestedSignal final : public Kestrane::SignalHub::ASignal<ReviveMode> {};

/// A revive was granted.
class SecondChanceUsedSignal final : public Kestrane::SignalHub::ASignal<> {};

}  // namespace Game::Signals
