/*
 * Checks DateTime against known Unix times in both directions, then its range limits, rounding,
 * offsets, text formats and the FixedWallClock built on it. A DateTime is a count of milliseconds
 * from the Unix epoch, limited to the years 1 to 9999. Factories and parsers answer bad input with
 * an empty optional, while the arithmetic and the clamped factory stop at the nearest limit. Most
 * tests build their values with At, so a fault in FromParts shows up in many of them.
 */
#include "platform/core/DateTime.h"

#include "platform/core/FixedWallClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace Platform
{
namespace
{
// Builds a date the test knows to be valid. A refused one is reported and replaced by the epoch,
// so the test carries on instead of reading an empty optional.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0)
{
    const std::optional<DateTime> value = DateTime::FromParts(year, month, day, hour, minute, second, millisecond);
    EXPECT_TRUE(value.has_value()) << year << "-" << month << "-" << day;
    return value.value_or(DateTime::UnixEpoch());
}
}  // namespace

// The row at -1 ms guards the time before the epoch: division that truncates towards zero would
// put it on day 0, in 1970, instead of the last millisecond of 1969. The last two rows tie the
// range constants to the first and last moments of the calendar.
TEST(DateTime, CalendarFieldsMatchKnownUnixTimes)
{
    struct Case
    {
        int Year, Month, Day, Hour, Minute, Second, Millisecond;
        std::int64_t UnixMilliseconds;
        DayOfWeek Weekday;
    };
    const Case cases[] = {
        {1970, 1, 1, 0, 0, 0, 0, 0, DayOfWeek::Thursday},
        {1969, 12, 31, 23, 59, 59, 999, -1, DayOfWeek::Wednesday},
        {2000, 2, 29, 0, 0, 0, 0, 951782400000, DayOfWeek::Tuesday},
        {1994, 11, 15, 8, 12, 31, 0, 784887151000, DayOfWeek::Tuesday},
        {2023, 5, 14, 10, 20, 30, 250, 1684059630250, DayOfWeek::Sunday},
        {1, 1, 1, 0, 0, 0, 0, DateTime::MinUnixMilliseconds, DayOfWeek::Monday},
        {9999, 12, 31, 23, 59, 59, 999, DateTime::MaxUnixMilliseconds, DayOfWeek::Friday},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.UnixMilliseconds);
        const DateTime built = At(c.Year, c.Month, c.Day, c.Hour, c.Minute, c.Second, c.Millisecond);
        EXPECT_EQ(built.UnixMilliseconds(), c.UnixMilliseconds);

        // value() throws on an empty optional, so a time wrongly refused fails the test here.
        const DateTime read = DateTime::FromUnixMilliseconds(c.UnixMilliseconds).value();
        EXPECT_EQ(read.Year(), c.Year);
        EXPECT_EQ(read.Month(), c.Month);
        EXPECT_EQ(read.Day(), c.Day);
        EXPECT_EQ(read.Hour(), c.Hour);
        EXPECT_EQ(read.Minute(), c.Minute);
        EXPECT_EQ(read.Second(), c.Second);
        EXPECT_EQ(read.Millisecond(), c.Millisecond);
        EXPECT_EQ(read.GetDayOfWeek(), c.Weekday);
        // Date() keeps the day and drops the time, so it must equal midnight built from the same
        // three fields.
        EXPECT_EQ(read.Date(), At(c.Year, c.Month, c.Day));
    }
}

// Each refused call has one field just outside its range, and the accepted leap days show that the
// limit depends on the year. Out-of-range fields are refused, never carried over into the next day
// or month.
TEST(DateTime, FromPartsRefusesFieldsOutsideTheCalendar)
{
    EXPECT_FALSE(DateTime::FromParts(2023, 2, 29));
    EXPECT_TRUE(DateTime::FromParts(2024, 2, 29));
    EXPECT_FALSE(DateTime::FromParts(1900, 2, 29));  // century, not a leap year
    EXPECT_TRUE(DateTime::FromParts(2000, 2, 29));
    EXPECT_FALSE(DateTime::FromParts(2024, 4, 31));
    EXPECT_FALSE(DateTime::FromParts(2024, 13, 1));
    EXPECT_FALSE(DateTime::FromParts(2024, 0, 1));
    EXPECT_FALSE(DateTime::FromParts(0, 12, 31));
    EXPECT_FALSE(DateTime::FromParts(10000, 1, 1));
    EXPECT_FALSE(DateTime::FromParts(2024, 1, 1, 24));
    EXPECT_FALSE(DateTime::FromParts(2024, 1, 1, 0, 60));
    // Second 60 is refused, so a leap second cannot be represented.
    EXPECT_FALSE(DateTime::FromParts(2024, 1, 1, 0, 0, 60));
    EXPECT_FALSE(DateTime::FromParts(2024, 1, 1, 0, 0, 0, 1000));
}

TEST(DateTime, UnixSecondsOutsideTheRangeAreReportedNotWrapped)
{
    // These are 0001-01-01 00:00:00 and 9999-12-31 23:59:59, the outermost whole seconds inside
    // the millisecond range.
    constexpr std::int64_t minSeconds = -62135596800;
    constexpr std::int64_t maxSeconds = 253402300799;
    EXPECT_EQ(DateTime::FromUnixSeconds(minSeconds)->UnixSeconds(), minSeconds);
    EXPECT_EQ(DateTime::FromUnixSeconds(maxSeconds)->UnixSeconds(), maxSeconds);
    EXPECT_FALSE(DateTime::FromUnixSeconds(minSeconds - 1));
    EXPECT_FALSE(DateTime::FromUnixSeconds(maxSeconds + 1));
    // Times 1000 this no longer fits 64 bits, so the range must be checked before converting to
    // milliseconds; a wrapped product could look valid.
    EXPECT_FALSE(DateTime::FromUnixSeconds(std::numeric_limits<std::int64_t>::max()));
    EXPECT_FALSE(DateTime::FromUnixSeconds(std::numeric_limits<std::int64_t>::min()));
    EXPECT_FALSE(DateTime::FromUnixMilliseconds(DateTime::MaxUnixMilliseconds + 1));
    EXPECT_EQ(DateTime::FromUnixMillisecondsClamped(std::numeric_limits<std::int64_t>::max()), DateTime::MaxValue());
    EXPECT_EQ(DateTime::FromUnixMillisecondsClamped(std::numeric_limits<std::int64_t>::min()), DateTime::MinValue());
    // Whole seconds round down, also before the epoch.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(-500)->UnixSeconds(), -1);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1999)->UnixSeconds(), 1);
}

TEST(DateTime, ArithmeticRoundsToMillisecondsAndSaturates)
{
    const DateTime epoch = DateTime::UnixEpoch();
    // Halves round away from zero: 1.5 ms becomes 2 and -1.5 ms becomes -2.
    EXPECT_EQ(epoch.AddSeconds(0.0015).UnixMilliseconds(), 2);
    EXPECT_EQ(epoch.AddSeconds(-0.0015).UnixMilliseconds(), -2);
    EXPECT_EQ(epoch.AddSeconds(0.0014).UnixMilliseconds(), 1);
    // NaN has no direction to saturate in, so the time stays as it was.
    EXPECT_EQ(epoch.AddSeconds(std::nan("")), epoch);
    // Converting a double this large to an integer is undefined in C++, so the limit has to apply
    // before the conversion.
    EXPECT_EQ(epoch.AddSeconds(1e300), DateTime::MaxValue());
    EXPECT_EQ(epoch.AddSeconds(-INFINITY), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().AddMilliseconds(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddMilliseconds(std::numeric_limits<std::int64_t>::min()), DateTime::MinValue());
    // Here the step from days to milliseconds would already overflow, before anything is added.
    EXPECT_EQ(epoch.AddDays(std::numeric_limits<std::int64_t>::max()), DateTime::MaxValue());
    EXPECT_EQ(At(2024, 2, 28, 12).AddDays(1), At(2024, 2, 29, 12));
    // 2024 is a leap year, so 29 February lies between the two dates and makes it two days.
    EXPECT_EQ(At(2024, 3, 1).SecondsSince(At(2024, 2, 28)), 2 * 86400.0);
}

TEST(DateTime, LocalReadingsShiftByTheOffsetBothWays)
{
    const DateTime utc = At(2023, 12, 31, 20, 15);
    // 20:15 plus 5:30 is 01:45 the next day, which also moves the month and the year. Converting
    // back needs the same offset passed in again.
    const DateTime india = utc.UtcToLocal(5 * 3600 + 1800);
    EXPECT_EQ(india, At(2024, 1, 1, 1, 45));
    EXPECT_EQ(india.LocalToUtc(5 * 3600 + 1800), utc);
    EXPECT_EQ(utc.UtcToLocal(-8 * 3600), At(2023, 12, 31, 12, 15));
}

TEST(DateTime, ParsesTheDaytimeClockExactly)
{
    struct Case
    {
        std::string_view Text;
        // Empty means the text must be refused. The layout is fixed: two digits per field, exact
        // separators and nothing before or after.
        std::optional<std::int64_t> UnixSeconds;
    };
    const Case cases[] = {
        {"23-05-14 10:20:30", 1684059630},
        {"49-12-31 23:59:59", 2524607999},  // 00-49 are this century
        {"50-01-01 00:00:00", -631152000},  // 50-99 the last one
        {"00-02-29 00:00:00", 951782400},
        {"23-5-14 10:20:30", std::nullopt},
        {"23-05-14 10:20:30 ", std::nullopt},
        {" 23-05-14 10:20:30", std::nullopt},
        {"23-05-14T10:20:30", std::nullopt},
        {"23-05-14 10:20", std::nullopt},
        {"23-02-29 00:00:00", std::nullopt},
        {"23-05-14 24:00:00", std::nullopt},
        {"23-05-14 10:20:60", std::nullopt},
        {"2a-05-14 10:20:30", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Text);
        const std::optional<DateTime> parsed = DateTime::ParseDaytime(c.Text);
        // Stops at a mismatch, so below a parsed value guarantees an expected one to dereference.
        ASSERT_EQ(parsed.has_value(), c.UnixSeconds.has_value());
        if (parsed)
            EXPECT_EQ(parsed->UnixMilliseconds(), *c.UnixSeconds * 1000);
    }
}

// The accepted form is exactly 29 characters, with letter case free in the names. 31 November 1994
// is paired with Thursday, the weekday of 1 December, so a parser that rolled the day over would
// find the weekday fitting; only a check of the day itself refuses it. The two shortest texts
// guard against reading past the end.
TEST(DateTime, ParsesHttpDatesExactly)
{
    struct Case
    {
        std::string_view Text;
        std::optional<std::int64_t> UnixSeconds;
    };
    const Case cases[] = {
        {"Tue, 15 Nov 1994 08:12:31 GMT", 784887151},
        {"tue, 15 NOV 1994 08:12:31 GMT", 784887151},  // names in any case
        {"Sun, 14 May 2023 10:20:30 GMT", 1684059630},
        {"Tue, 29 Feb 2000 00:00:00 GMT", 951782400},
        {"Wed, 15 Nov 1994 08:12:31 GMT", std::nullopt},  // weekday does not fit the date
        {"Tue, 15 Nov 1994 08:12:31 UTC", std::nullopt},
        {"Tue, 15 Nov 1994 08:12:31", std::nullopt},
        {"Tue, 15 Nov 1994 08:12:31 GMT ", std::nullopt},
        {"Tue, 5 Nov 1994 08:12:31 GMT", std::nullopt},
        {"Tue, 15 Nov 94 08:12:31 GMT", std::nullopt},
        {"Tue,15 Nov 1994 08:12:31 GMT", std::nullopt},
        {"Tuesday, 15 Nov 1994 08:12:31 GMT", std::nullopt},
        {"Tue, 15 Xyz 1994 08:12:31 GMT", std::nullopt},
        {"Thu, 31 Nov 1994 08:12:31 GMT", std::nullopt},
        {"Tu", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Text);
        const std::optional<DateTime> parsed = DateTime::ParseHttpDate(c.Text);
        ASSERT_EQ(parsed.has_value(), c.UnixSeconds.has_value());
        if (parsed)
            EXPECT_EQ(parsed->UnixMilliseconds(), *c.UnixSeconds * 1000);
    }
}

// The text carries no morning or afternoon mark, so 00:05 and 12:05 read the same and the hour
// cannot be recovered from it. Hours 0 and 12 both print as 12.
TEST(DateTime, MonthDayClockTextUsesTwelveHours)
{
    EXPECT_EQ(At(2023, 5, 14, 0, 5).ToMonthDayClockText(), "05/14 12:05");
    EXPECT_EQ(At(2023, 5, 14, 12, 0).ToMonthDayClockText(), "05/14 12:00");
    EXPECT_EQ(At(2023, 12, 1, 13, 20).ToMonthDayClockText(), "12/01 01:20");
    EXPECT_EQ(At(2023, 1, 9, 9, 59).ToMonthDayClockText(), "01/09 09:59");
}

TEST(FixedWallClock, LocalNowAndTodayFollowTheSetClock)
{
    // With two hours of offset, 22:30 is already 00:30 on the next local day while the UTC day has
    // not changed.
    FixedWallClock clock(At(2023, 12, 31, 22, 30), 2 * 3600);
    EXPECT_EQ(clock.LocalNow(), At(2024, 1, 1, 0, 30));
    EXPECT_EQ(clock.UtcToday(), At(2023, 12, 31));

    clock.AdvanceSeconds(3600.0);
    EXPECT_EQ(clock.UtcToday(), At(2023, 12, 31));
    // The two advances add up to 90 minutes and reach midnight exactly, which already belongs to
    // the new day.
    clock.AdvanceSeconds(1800.0);
    EXPECT_EQ(clock.UtcToday(), At(2024, 1, 1));

    clock.SetUtcNow(At(2020, 6, 1));  // a device clock may be set back
    clock.SetLocalOffsetSeconds(-3600);
    EXPECT_EQ(clock.LocalNow(), At(2020, 5, 31, 23));
}

}  // namespace Platform
