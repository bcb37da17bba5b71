#pragma once

#include "src/frameworks/signals/ASignal.h"
#include "src/frameworks/signals/catalogue/SignalPayloads.h"

#include <string>

// Signals of the league.
namespace Game::Signals
{

/// Avatar index (-1: none chosen, keep the avatar) and nickname the player saved.
class LeagueUserEditedSignal final : public Kestrane::SignalHub::ASignal<int, const std::string&> {};

}  // namespace Game::Signals
