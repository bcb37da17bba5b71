#include "platform/core/SystemWallClock.h"

#include <chrono>
#include <ctime>

namespace Platform
{

DateTime SystemWallClock::UtcNow() const
{
    const auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    return DateTime::FromUnixMillisecondsClamped(now.time_since_epoch().count());
}

std::int32_t SystemWallClock::LocalOffsetSeconds() const
{
    // localtime_r reads the zone database (TZ), not the global locale; tm_gmtoff already includes daylight saving.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr)
        return 0;
    return static_cast<std::int32_t>(local.tm_gmtoff);
}

}  // namespace Platform
