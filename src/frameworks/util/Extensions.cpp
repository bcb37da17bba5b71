/*
 * Shared helpers for shortened number texts, ball sizes, colours, Unix time, 2D angles and delayed
 * calls. The three K formatters differ only in the decimals they pass to ToK, which takes its
 * divisor and suffix from the Magnitudes table. The helpers keep no state of their own;
 * DelayedCall alone leaves work behind, as a routine on the host component.
 */
#include "src/frameworks/util/Extensions.h"

#include "platform/core/Component.h"
#include "platform/os/Culture.h"

#include <array>
#include <cmath>
#include <limits>
#include <string_view>

namespace Game::Utils
{
namespace
{
struct Magnitude
{
    std::int64_t UpTo;
    int Scale;  // the divisor is 10^Scale
    std::string_view Suffix;
};

// "Up to" and not "below": an exact power of 1000 stays with the smaller suffix (1000000 is 1000.0k).
constexpr std::array<Magnitude, 5> Magnitudes = {{
    {1'000'000, 3, "k"},
    {1'000'000'000, 6, "m"},
    {1'000'000'000'000, 9, "b"},
    {1'000'000'000'000'000, 12, "t"},
    {1'000'000'000'000'000'000, 15, "q"},
}};

// By value: the frame outlives the caller. Stopped with its host, so the callback never outlives it.
Platform::Routine CallAfter(std::function<void()> callback, float delay)
{
    co_await Platform::WaitSeconds(delay);
    if (callback)
        callback();
}

std::string ToK(std::int64_t value, int decimals)
{
    const Platform::Culture& culture = Platform::Culture::Current();
    if (value <= 1000)
        return culture.FormatInteger(value, Platform::NumberPattern{});
    // Used when no row matches, that is above 10^18. An int64 ends near 9.22 x 10^18, so the
    // number before the Q stays below 10.
    int scale = 18;
    std::string_view suffix = "Q";
    // The first row that fits wins, so the rows have to stay in ascending order: 1500000 is too
    // large for the k row and takes m, giving 1.5 before the suffix at one decimal.
    for (const Magnitude& magnitude : Magnitudes)
    {
        if (value <= magnitude.UpTo)
        {
            scale = magnitude.Scale;
            suffix = magnitude.Suffix;
            break;
        }
    }
    const Platform::NumberPattern pattern{.MinIntegerDigits = 1, .MinDecimals = decimals, .MaxDecimals = decimals};
    std::string text = culture.FormatDecimal(value, scale, pattern);
    text += suffix;
    return text;
}
}  // namespace

std::string Extensions::ToSimpleK(std::int64_t value) { return ToK(value, 1); }
std::string Extensions::ToLongK(std::int64_t value) { return ToK(value, 2); }
std::string Extensions::ToShortK(std::int64_t value) { return ToK(value, 0); }

int Extensions::GetSizeOfBallLevel(int level)
{
    if (level < 0)
        return 0;
    // Level 30 gives 1073741824, the largest power of two a 32-bit int can hold; one more shift
    // would not fit.
    if (level > 30)
        return std::numeric_limits<int>::max();
    return 1 << level;
}

Platform::Color Extensions::GetColorFromHex(int hex)
{
    // Unsigned, so a negative int shifts without dragging its sign bit along. 0xFF8000 gives red
    // 1, green 128/255 (about 0.502) and blue 0.
    const auto bits = static_cast<std::uint32_t>(hex);
    return {static_cast<float>((bits >> 16) & 0xFFu) / 255.0f, static_cast<float>((bits >> 8) & 0xFFu) / 255.0f,
            static_cast<float>(bits & 0xFFu) / 255.0f, 1.0f};
}

double Extensions::ToUnixTimestamp(Platform::DateTime dateTime)
{
    return static_cast<double>(dateTime.UnixMilliseconds()) / 1000.0;
}

Platform::DateTime Extensions::ToUtcDateTime(double seconds)
{
    using Platform::DateTime;
    // NaN compares false with everything, so it would slip past both range checks below and reach
    // the integer cast.
    if (std::isnan(seconds))
        return DateTime::MinValue();
    // Adding half a unit away from zero and then truncating rounds to the nearest: 1.2346 s is
    // 1234.6 ms, becomes 1235.1 and ends as 1235, while -1.2346 s ends as -1235.
    const double milliseconds = std::trunc(seconds * 1000.0 + (seconds >= 0.0 ? 0.5 : -0.5));
    // Compared as doubles: converting an out-of-range double to int64 is undefined.
    if (milliseconds <= static_cast<double>(DateTime::MinUnixMilliseconds))
        return DateTime::MinValue();
    if (milliseconds >= static_cast<double>(DateTime::MaxUnixMilliseconds))
        return DateTime::MaxValue();
    return DateTime::FromUnixMillisecondsClamped(static_cast<std::int64_t>(milliseconds));
}

Platform::Vector2 Extensions::Rotate(Platform::Vector2 v, float degrees)
{
    // The factor is pi / 180. Rotating (1, 0) by 90 degrees gives about (0, 1).
    const float radians = degrees * 0.017453292f;
    const auto cos = static_cast<float>(std::cos(static_cast<double>(radians)));
    const auto sin = static_cast<float>(std::sin(static_cast<double>(radians)));
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

float Extensions::GetAngle(Platform::Vector2 v)
{
    // 0 - y rather than -y: a zero y becomes +0, so the straight-left vector gives 180 and not -180.
    const float y = 0.0f - v.y;
    // The flipped y turns atan2's counter-clockwise angle into a clockwise one: (0, -1) gives 90
    // and (0, 1) gives -90.
    const auto radians = static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(v.x)));
    return radians * 180.0f / 3.1415927f;
}

Platform::RoutineHandle Extensions::DelayedCall(Platform::Component& host, std::function<void()> callback, float delay)
{
    // Negative delays take this path too. The callback has finished before the caller receives the
    // handle, so there is nothing left to stop.
    if (delay < 0.001f)
    {
        if (callback)
            callback();
        return {};
    }
    return host.StartRoutine(CallAfter(std::move(callback), delay));
}

}  // namespace Game::Utils
