#include "src/core/services/ProgressiveReviveUtils.h"

#include "src/core/services/ProgressiveReviveConfig.h"

#include "platform/core/Math.h"

#include <cmath>

namespace Game::Revive
{
namespace
{

constexpr std::int64_t MillisecondsPerHour = 3600 * 1000;

}  // namespace

std::int32_t ProgressiveReviveUtils::GetCurrentReviveCost(const ProgressiveReviveConfig& config,
                                                          std::int32_t reviveCount)
{
    // Lower bound first, then the upper one: a negative MaxMultiplyCount from a remote text wins, as it
    // always has, rather than being an error. 64 bits so that the smallest count cannot overflow.
    std::int64_t steps = std::int64_t{reviveCount} - 1;
    if (steps < 0)
        steps = 0;
    else if (steps > config.MaxMultiplyCount)
        steps = config.MaxMultiplyCount;
    // Single precision on purpose: the prices players have seen were computed that way.
    const float factor = std::pow(static_cast<float>(config.CostMultiplier), static_cast<float>(steps));
    const float cost = factor * static_cast<float>(config.StartCost);
    return Platform::Mathf::TruncToInt32(cost);
}

std::chrono::milliseconds ProgressiveReviveUtils::GetEventTimer(const ProgressiveReviveConfig& config,
                                                                Platform::DateTime currentDateTime)
{
    const int weekday = static_cast<int>(currentDateTime.GetDayOfWeek());
    const bool isBeforeOpening =
        weekday < config.EventDayStart || (weekday == config.EventDayStart && currentDateTime.Hour() < config.EventHourStart);
    std::int64_t backDays = std::int64_t{weekday} - config.EventDayStart;
    if (isBeforeOpening)
        backDays += 7;
    const Platform::DateTime startDay = currentDateTime.AddDays(-backDays).Date();
    const Platform::DateTime start = startDay.AddMilliseconds(std::int64_t{config.EventHourStart} * MillisecondsPerHour);
    const Platform::DateTime end = start.AddMilliseconds(std::int64_t{config.EventDurationHours} * MillisecondsPerHour);
    return std::chrono::milliseconds(end.MillisecondsSince(currentDateTime));
}

bool ProgressiveReviveUtils::IsEnabled(const ProgressiveReviveConfig& config, Platform::DateTime currentDateTime,
                                       std::int32_t currentLevel)
{
    if (!config.IsFeatureEnabled || currentLevel < config.LevelToUnlock)
        return false;
    if (!config.IsEventMode)
        return true;
    return GetEventTimer(config, currentDateTime) > std::chrono::milliseconds::zero();
}

}  // namespace Game::Revive
