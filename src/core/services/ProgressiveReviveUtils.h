#pragma once

#include "platform/core/DateTime.h"

#include <chrono>
#include <cstdint>

namespace Game::Revive
{

class ProgressiveReviveConfig;

/// The rules of repeated revives; they hold no state (the run's revive count belongs to the level manager).
class ProgressiveReviveUtils final
{
public:
    ProgressiveReviveUtils() = delete;

    /// Diamonds of the next revive, given the revives already granted in this run.
    static std::int32_t GetCurrentReviveCost(const ProgressiveReviveConfig& config, std::int32_t reviveCount);
    /// Time left until the current or last weekly window closes; zero or negative outside the window.
    /// `currentDateTime` is UTC.
    static std::chrono::milliseconds GetEventTimer(const ProgressiveReviveConfig& config,
                                                   Platform::DateTime currentDateTime);
    static bool IsEnabled(const ProgressiveReviveConfig& config, Platform::DateTime currentDateTime,
                          std::int32_t currentLevel);
};

}  // namespace Game::Revive
