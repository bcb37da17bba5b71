#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform
{

enum class DayOfWeek
{
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6,
};

/// A calendar clock reading with millisecond precision, proleptic Gregorian, years 1 to 9999.
/// The reading carries no zone: by convention it is UTC, and `UtcToLocal` gives the reading of a
/// clock at a given offset. Stored as milliseconds since 1970-01-01 00:00:00 of the same clock.
class DateTime final
{
public:
    static constexpr std::int64_t MinUnixMilliseconds = -62135596800000;  // 0001-01-01 00:00:00.000
    static constexpr std::int64_t MaxUnixMilliseconds = 253402300799999;  // 9999-12-31 23:59:59.999
    static constexpr std::int64_t MillisecondsPerDay = 86400000;

    /// 1970-01-01 00:00:00.
    constexpr DateTime() = default;

    static constexpr DateTime UnixEpoch() { return DateTime(0); }
    static constexpr DateTime MinValue() { return DateTime(MinUnixMilliseconds); }
    static constexpr DateTime MaxValue() { return DateTime(MaxUnixMilliseconds); }

    /// Empty when the result lies outside years 1 to 9999.
    static std::optional<DateTime> FromUnixMilliseconds(std::int64_t milliseconds);
    static std::optional<DateTime> FromUnixSeconds(std::int64_t seconds);
    /// Out-of-range values land on `MinValue` or `MaxValue`.
    static DateTime FromUnixMillisecondsClamped(std::int64_t milliseconds);
    /// Empty for any field out of its calendar range (month 13, 30 February, hour 24...).
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0);

    constexpr std::int64_t UnixMilliseconds() const { return m_unixMilliseconds; }
    /// Whole seconds, rounded down (so 1969-12-31 23:59:59.500 is -1).
    std::int64_t UnixSeconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    DayOfWeek GetDayOfWeek() const;
    /// The same day at 00:00:00.000.
    DateTime Date() const;

    /// Arithmetic saturates at `MinValue` and `MaxValue`.
    DateTime AddMilliseconds(std::int64_t milliseconds) const;
    /// Rounded to the nearest millisecond, halves away from zero; NaN adds nothing.
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(std::int64_t days) const;
    std::int64_t MillisecondsSince(DateTime earlier) const { return m_unixMilliseconds - earlier.m_unixMilliseconds; }
    double SecondsSince(DateTime earlier) const { return static_cast<double>(MillisecondsSince(earlier)) / 1000.0; }

    /// Offsets are seconds east of UTC.
    DateTime UtcToLocal(std::int32_t offsetSeconds) const { return AddMilliseconds(std::int64_t{offsetSeconds} * 1000); }
    DateTime LocalToUtc(std::int32_t offsetSeconds) const { return AddMilliseconds(-std::int64_t{offsetSeconds} * 1000); }

    /// Exactly "yy-MM-dd HH:mm:ss" (the daytime protocol's clock); years 00-49 are 20xx, 50-99 are 19xx.
    static std::optional<DateTime> ParseDaytime(std::string_view text);
    /// Exactly "ddd, dd MMM yyyy HH:mm:ss 'GMT'" with English names, as in an HTTP "date" header.
    /// Names match in any case; a weekday that does not fit the date is refused.
    static std::optional<DateTime> ParseHttpDate(std::string_view text);

    /// "MM/dd hh:mm" with a 12-hour clock and no day-period marker, e.g. "05/14 01:20".
    std::string ToMonthDayClockText() const;

    constexpr auto operator<=>(const DateTime&) const = default;

private:
    constexpr explicit DateTime(std::int64_t unixMilliseconds) : m_unixMilliseconds(unixMilliseconds) {}

    std::int64_t m_unixMilliseconds = 0;
};

}  // namespace Platform
