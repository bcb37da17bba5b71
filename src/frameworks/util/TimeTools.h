#pragma once

#include "platform/core/DateTime.h"

#include <cstdint>
#include <optional>

namespace Kitloom::Assembly::Tools
{

/// A clock reading together with the zone offset it was read in.
struct DateTimeOffset
{
    Platform::DateTime Clock;       ///< the reading of a clock at `OffsetSeconds`
    std::int32_t OffsetSeconds = 0;  ///< east of UTC

    Platform::DateTime UtcDateTime() const { return Clock.LocalToUtc(OffsetSeconds); }
};

/// Local time through the device's wall clock (the runtime's WallClock service).
class TimeTools final
{
public:
    TimeTools() = delete;

    static DateTimeOffset GetCurrentLocalTime();
    /// In the device's current offset; none when the reading falls outside years 1 to 9999.
    static std::optional<DateTimeOffset> LongToLocalTime(std::int64_t unixTimestampSeconds);
    /// Whole Unix seconds, the fraction dropped (rounded down).
    static std::int64_t LocalTimeToLong(const DateTimeOffset& date);
};

}  // namespace Kitloom::Assembly::Tools
