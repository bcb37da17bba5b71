/*
 * Converts between a millisecond count and calendar fields, does saturating arithmetic on it and
 * reads or writes a few fixed text layouts. The count is the only stored state, so each field is
 * worked out again on request. Day numbers link the two forms: division that rounds down splits
 * the count into day and time of day, also before 1970. The parsers check the layout with
 * ExactReader first and leave the calendar rules to FromParts.
 */
#include "platform/core/DateTime.h"

#include <array>
#include <cmath>

namespace Platform
{
namespace
{
constexpr std::int64_t MillisecondsPerSecond = 1000;

struct CivilDate
{
    int Year = 1970;
    int Month = 1;
    int Day = 1;
};

// Howard Hinnant's days-from-civil: exact for the whole proleptic Gregorian calendar, no time zone involved.
constexpr std::int64_t DaysFromCivil(int year, int month, int day)
{
    // Years are counted from March, so January and February belong to the year before and the leap
    // day falls at the very end.
    const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    // Division truncates towards zero, so negative years are shifted to round down: y = -1 gives
    // -400 / 400 = -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    // With March as month 0, (153 * m + 2) / 5 gives the days before a month: 0 for March, 31 for
    // April, 61 for May.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era is 400 years or 146097 days. The last constant moves day 0 from 0000-03-01 to
    // 1970-01-01: that date gives era 4 and day 135080, and 584388 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

constexpr CivilDate CivilFromDays(std::int64_t days)
{
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days so that dividing by 365 gives the year. On the last day of an era,
    // 146096 - 100 + 4 - 1 = 145999 gives year 399; without the last term it would be 400.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Reverses the month formula: day 30 gives 152 / 153 = 0, so 31 March, and day 31 gives 157 /
    // 153 = 1, so 1 April.
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

// Ties the range limits to the conversion at compile time, so neither can change alone.
static_assert(DaysFromCivil(1, 1, 1) * DateTime::MillisecondsPerDay == DateTime::MinUnixMilliseconds);
static_assert(DaysFromCivil(10000, 1, 1) * DateTime::MillisecondsPerDay - 1 == DateTime::MaxUnixMilliseconds);

constexpr bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12, because it indexes the table directly.
constexpr int DaysInMonth(int year, int month)
{
    constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

// Rounds down where plain division rounds towards zero. One millisecond before 1970 must be day
// -1, but -1 / 86400000 is 0.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// For a positive divisor the result is never negative: FloorMod(-1, 1000) is 999.
constexpr std::int64_t FloorMod(std::int64_t a, std::int64_t b) { return a - FloorDiv(a, b) * b; }

// The order matches DayOfWeek, which lets ParseHttpDate compare a name's index with the computed
// weekday.
constexpr std::array<std::string_view, 7> DayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> MonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

constexpr char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Reads a fixed-layout text left to right; every step fails for good once one has failed.
class ExactReader final
{
public:
    explicit ExactReader(std::string_view text) : m_text(text) {}

    bool Ok() const { return m_ok; }
    bool AtEnd() const { return m_position == m_text.size(); }

    void Literal(std::string_view expected)
    {
        // The position never passes the end of the text, so substr cannot throw; a remainder that
        // is too short simply compares unequal.
        if (m_ok && m_text.substr(m_position, expected.size()) == expected)
            m_position += expected.size();
        else
            m_ok = false;
    }

    /// Exactly `count` ASCII digits.
    int Digits(int count)
    {
        // On failure the digits read so far are returned, so a caller must check Ok() before using
        // the value.
        int value = 0;
        for (int i = 0; i < count && m_ok; ++i)
        {
            if (m_position >= m_text.size() || m_text[m_position] < '0' || m_text[m_position] > '9')
            {
                m_ok = false;
                break;
            }
            value = value * 10 + (m_text[m_position] - '0');
            ++m_position;
        }
        return value;
    }

    /// Index of the three-letter name matched in any case, or -1.
    template <std::size_t N>
    int Name(const std::array<std::string_view, N>& names)
    {
        // The subtraction cannot wrap, as the position is at most the size.
        if (m_ok && m_text.size() - m_position >= 3)
        {
            for (std::size_t i = 0; i < N; ++i)
            {
                const std::string_view name = names[i];
                if (FoldAscii(m_text[m_position]) == FoldAscii(name[0])
                    && FoldAscii(m_text[m_position + 1]) == FoldAscii(name[1])
                    && FoldAscii(m_text[m_position + 2]) == FoldAscii(name[2]))
                {
                    m_position += 3;
                    return static_cast<int>(i);
                }
            }
        }
        m_ok = false;
        return -1;
    }

private:
    std::string_view m_text;
    std::size_t m_position = 0;
    bool m_ok = true;
};

// The value must be 0 to 99; 7 is written as "07".
void AppendTwoDigits(std::string& text, int value)
{
    text += static_cast<char>('0' + value / 10);
    text += static_cast<char>('0' + value % 10);
}
}  // namespace

std::optional<DateTime> DateTime::FromUnixMilliseconds(std::int64_t milliseconds)
{
    if (milliseconds < MinUnixMilliseconds || milliseconds > MaxUnixMilliseconds)
        return std::nullopt;
    return DateTime(milliseconds);
}

std::optional<DateTime> DateTime::FromUnixSeconds(std::int64_t seconds)
{
    // Checked before multiplying: a huge count of seconds must not overflow on the way to the range test.
    if (seconds < MinUnixMilliseconds / MillisecondsPerSecond || seconds > MaxUnixMilliseconds / MillisecondsPerSecond)
        return std::nullopt;
    return DateTime(seconds * MillisecondsPerSecond);
}

DateTime DateTime::FromUnixMillisecondsClamped(std::int64_t milliseconds)
{
    if (milliseconds < MinUnixMilliseconds)
        return MinValue();
    if (milliseconds > MaxUnixMilliseconds)
        return MaxValue();
    return DateTime(milliseconds);
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond)
{
    // The month is tested before DaysInMonth runs, which keeps its table index in range.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0
        || millisecond > 999)
        return std::nullopt;
    // The seconds of the day reach at most 86399 and fit an int; the 64-bit constant widens them
    // before they become milliseconds.
    const std::int64_t milliseconds = DaysFromCivil(year, month, day) * MillisecondsPerDay
                                    + ((hour * 60 + minute) * 60 + second) * MillisecondsPerSecond + millisecond;
    return DateTime(milliseconds);
}

std::int64_t DateTime::UnixSeconds() const { return FloorDiv(m_unixMilliseconds, MillisecondsPerSecond); }

int DateTime::Year() const { return CivilFromDays(FloorDiv(m_unixMilliseconds, MillisecondsPerDay)).Year; }
int DateTime::Month() const { return CivilFromDays(FloorDiv(m_unixMilliseconds, MillisecondsPerDay)).Month; }
int DateTime::Day() const { return CivilFromDays(FloorDiv(m_unixMilliseconds, MillisecondsPerDay)).Day; }

// Each field is cut from the remainder of the next larger unit, so it stays in range before 1970
// too: at -1 ms the remainder is 86399999 and the hour is 23.
int DateTime::Hour() const { return static_cast<int>(FloorMod(m_unixMilliseconds, MillisecondsPerDay) / 3600000); }
int DateTime::Minute() const { return static_cast<int>(FloorMod(m_unixMilliseconds, 3600000) / 60000); }
int DateTime::Second() const { return static_cast<int>(FloorMod(m_unixMilliseconds, 60000) / 1000); }
int DateTime::Millisecond() const { return static_cast<int>(FloorMod(m_unixMilliseconds, 1000)); }

DayOfWeek DateTime::GetDayOfWeek() const
{
    // 1970-01-01 was a Thursday.
    const std::int64_t days = FloorDiv(m_unixMilliseconds, MillisecondsPerDay);
    // Day 0 gives 4, Thursday; day -1 gives 3, Wednesday.
    return static_cast<DayOfWeek>(FloorMod(days + 4, 7));
}

DateTime DateTime::Date() const
{
    return DateTime(FloorDiv(m_unixMilliseconds, MillisecondsPerDay) * MillisecondsPerDay);
}

DateTime DateTime::AddMilliseconds(std::int64_t milliseconds) const
{
    // Both operands are far inside int64 only when the addend is bounded; clamp it first.
    constexpr std::int64_t span = MaxUnixMilliseconds - MinUnixMilliseconds;
    if (milliseconds > span)
        return MaxValue();
    if (milliseconds < -span)
        return MinValue();
    return FromUnixMillisecondsClamped(m_unixMilliseconds + milliseconds);
}

DateTime DateTime::AddSeconds(double seconds) const
{
    if (std::isnan(seconds))
        return *this;
    // Adding half a unit away from zero and then truncating rounds halves outwards: 0.0625 s is
    // 62.5 ms and gives 63, -0.0625 s gives -63.
    const double milliseconds = std::trunc(seconds * 1000.0 + (seconds >= 0.0 ? 0.5 : -0.5));
    constexpr double span = static_cast<double>(MaxUnixMilliseconds - MinUnixMilliseconds);
    // The range is tested while the value is still a double, since converting infinity or a huge
    // value to an integer is undefined.
    if (milliseconds > span)
        return MaxValue();
    if (milliseconds < -span)
        return MinValue();
    return AddMilliseconds(static_cast<std::int64_t>(milliseconds));
}

DateTime DateTime::AddDays(std::int64_t days) const
{
    // Bounds the days before they are multiplied, so the product cannot overflow. The extra day
    // makes up for the division dropping a part day; AddMilliseconds clamps what is still too far.
    constexpr std::int64_t spanDays = (MaxUnixMilliseconds - MinUnixMilliseconds) / MillisecondsPerDay + 1;
    if (days > spanDays)
        return MaxValue();
    if (days < -spanDays)
        return MinValue();
    return AddMilliseconds(days * MillisecondsPerDay);
}

namespace
{
struct ClockTime
{
    int Hour;
    int Minute;
    int Second;
};

// "HH:mm:ss", as both network-time formats write it.
ClockTime ReadClock(ExactReader& reader)
{
    // Separate statements keep the reads in text order, as each one moves the shared position.
    const int hour = reader.Digits(2);
    reader.Literal(":");
    const int minute = reader.Digits(2);
    reader.Literal(":");
    const int second = reader.Digits(2);
    return {hour, minute, second};
}
}  // namespace

std::optional<DateTime> DateTime::ParseDaytime(std::string_view text)
{
    ExactReader reader(text);
    const int year = reader.Digits(2);
    reader.Literal("-");
    const int month = reader.Digits(2);
    reader.Literal("-");
    const int day = reader.Digits(2);
    reader.Literal(" ");
    const auto [hour, minute, second] = ReadClock(reader);
    if (!reader.Ok() || !reader.AtEnd())
        return std::nullopt;
    // The reader has checked only the shape; FromParts refuses a well-formed date such as
    // "23-02-30".
    return FromParts(year < 50 ? 2000 + year : 1900 + year, month, day, hour, minute, second);
}

std::optional<DateTime> DateTime::ParseHttpDate(std::string_view text)
{
    ExactReader reader(text);
    const int weekday = reader.Name(DayNames);
    reader.Literal(", ");
    const int day = reader.Digits(2);
    reader.Literal(" ");
    // A failed name gives month 0 here, but Ok() is then false and the value is never used.
    const int month = reader.Name(MonthNames) + 1;
    reader.Literal(" ");
    const int year = reader.Digits(4);
    reader.Literal(" ");
    const auto [hour, minute, second] = ReadClock(reader);
    reader.Literal(" GMT");
    if (!reader.Ok() || !reader.AtEnd())
        return std::nullopt;
    const std::optional<DateTime> result = FromParts(year, month, day, hour, minute, second);
    // "Fri, 01 Jan 1970 00:00:00 GMT" is refused: the name has index 5, while the date falls on
    // day 4.
    if (!result || static_cast<int>(result->GetDayOfWeek()) != weekday)
        return std::nullopt;
    return result;
}

std::string DateTime::ToMonthDayClockText() const
{
    const CivilDate date = CivilFromDays(FloorDiv(m_unixMilliseconds, MillisecondsPerDay));
    // Hours 0 and 12 both show as 12, and 13 shows as 01.
    const int hour12 = Hour() % 12 == 0 ? 12 : Hour() % 12;
    std::string text;
    text.reserve(11);
    AppendTwoDigits(text, date.Month);
    text += '/';
    AppendTwoDigits(text, date.Day);
    text += ' ';
    AppendTwoDigits(text, hour12);
    text += ':';
    AppendTwoDigits(text, Minute());
    return text;
}

}  // namespace Platform
