#pragma once

#include "platform/core/DateTime.h"

#include <cstdint>

namespace Platform
{

/// The device's calendar clock. Every reading of wall time goes through one injected instance,
/// so tests and headless runs can fix the date, the zone, and jumps of the device clock.
class WallClock
{
public:
    virtual ~WallClock() = default;

    virtual DateTime UtcNow() const = 0;
    /// Seconds east of UTC of the device's zone at this moment (daylight saving included).
    virtual std::int32_t LocalOffsetSeconds() const = 0;

    DateTime LocalNow() const { return UtcNow().UtcToLocal(LocalOffsetSeconds()); }
    /// Today's 00:00:00 UTC.
    DateTime UtcToday() const { return UtcNow().Date(); }
};

}  // namespace Platform
