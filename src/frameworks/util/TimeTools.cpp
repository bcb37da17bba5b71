#include "src/frameworks/util/TimeTools.h"

#include "platform/core/Runtime.h"
#include "platform/core/WallClock.h"

namespace Kitloom::Assembly::Tools
{

DateTimeOffset TimeTools::GetCurrentLocalTime()
{
    const Platform::WallClock& clock = Platform::Runtime::Current().GetService<Platform::WallClock>();
    const std::int32_t offset = clock.LocalOffsetSeconds();
    return DateTimeOffset{clock.UtcNow().UtcToLocal(offset), offset};
}

std::optional<DateTimeOffset> TimeTools::LongToLocalTime(std::int64_t unixTimestampSeconds)
{
    const std::int32_t offset = Platform::Runtime::Current().GetService<Platform::WallClock>().LocalOffsetSeconds();
    // Both the instant and its local reading must be dates: a reading clamped at the calendar's end would
    // not convert back to the same seconds.
    const std::optional<Platform::DateTime> utc = Platform::DateTime::FromUnixSeconds(unixTimestampSeconds);
    if (!utc)
        return std::nullopt;
    const std::optional<Platform::DateTime> local =
        Platform::DateTime::FromUnixMilliseconds(utc->UnixMilliseconds() + std::int64_t{offset} * 1000);
    if (!local)
        return std::nullopt;
    return DateTimeOffset{*local, offset};
}

std::int64_t TimeTools::LocalTimeToLong(const DateTimeOffset& date) { return date.UtcDateTime().UnixSeconds(); }

}  // namespace Kitloom::Assembly::Tools
