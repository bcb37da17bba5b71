/*
 * Checks a set of small helpers: short number texts, ball sizes, colours, Unix time, 2D angles,
 * shuffling and searching. Most tests run a table of inputs with expected results, chosen at
 * rounding limits, range ends and special values. The number texts depend on the current culture
 * and the shuffle on the shared random generator, so the tests that change either one also set it
 * again afterwards.
 */
#include "src/frameworks/util/Extensions.h"

#include "platform/os/Culture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Utils
{
namespace
{
using Platform::Culture;
using Platform::DateTime;

class ExtensionsNumberText : public testing::Test
{
protected:
    // The current culture is global and outlives a test. Restoring it in the destructor also
    // covers a test that stops early, so a German comma can't reach the tests that follow.
    ~ExtensionsNumberText() override { Culture::SetCurrent(Culture::Invariant()); }
};

constexpr std::int64_t Int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Int64Min = std::numeric_limits<std::int64_t>::min();
}  // namespace

TEST_F(ExtensionsNumberText, ShortTextsRoundExactlyAndKeepTheSmallerSuffixOnPowersOfAThousand)
{
    struct Case
    {
        std::int64_t Value;
        std::string_view Simple, Long, Short;
    };
    // A suffix starts only above its power of a thousand: 1000 stays plain and 1001 becomes 1.0k.
    // It is chosen before rounding, so 999999 reads 1000.0k and not 1.0m. Halves round away from
    // zero, as 2500 gives 3k. Negative values get no suffix at all, which also spares Int64Min a
    // negation that would overflow.
    const Case cases[] = {
        {0, "0", "0", "0"},
        {1000, "1000", "1000", "1000"},
        {1001, "1.0k", "1.00k", "1k"},
        {1049, "1.0k", "1.05k", "1k"},
        {1050, "1.1k", "1.05k", "1k"},
        {1005, "1.0k", "1.01k", "1k"},  // 1.005 is an exact half in decimal
        {1500, "1.5k", "1.50k", "2k"},
        {2500, "2.5k", "2.50k", "3k"},
        {999949, "999.9k", "999.95k", "1000k"},
        {999999, "1000.0k", "1000.00k", "1000k"},
        {1000000, "1000.0k", "1000.00k", "1000k"},
        {1000001, "1.0m", "1.00m", "1m"},
        {1234567, "1.2m", "1.23m", "1m"},
        {1000000000, "1000.0m", "1000.00m", "1000m"},
        {1000000001, "1.0b", "1.00b", "1b"},
        {1000000000000, "1000.0b", "1000.00b", "1000b"},
        {1000000000000000, "1000.0t", "1000.00t", "1000t"},
        {1000000000000000000, "1000.0q", "1000.00q", "1000q"},
        {1000000000000000001, "1.0Q", "1.00Q", "1Q"},
        {Int64Max, "9.2Q", "9.22Q", "9Q"},
        {-5000, "-5000", "-5000", "-5000"},
        {-2000000, "-2000000", "-2000000", "-2000000"},
        {Int64Min, "-9223372036854775808", "-9223372036854775808", "-9223372036854775808"},
    };
    for (const Case& c : cases)
    {
        // Names the value in the failure message, since the three checks below look alike for each
        // row.
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(Extensions::ToSimpleK(c.Value), c.Simple);
        EXPECT_EQ(Extensions::ToLongK(c.Value), c.Long);
        EXPECT_EQ(Extensions::ToShortK(c.Value), c.Short);
    }
}

TEST_F(ExtensionsNumberText, UsesTheCurrentCulturesSeparatorAndMinusSign)
{
    Culture::SetCurrent(Culture::ForLanguageCode("de"));
    EXPECT_EQ(Extensions::ToSimpleK(1500), "1,5k");
    EXPECT_EQ(Extensions::ToLongK(1234567), "1,23m");
    EXPECT_EQ(Extensions::ToSimpleK(1234567), "1,2m");
    EXPECT_EQ(Extensions::ToSimpleK(999999), "1000,0k");  // no group separator

    Culture::SetCurrent(Culture::ForLanguageCode("sv"));
    // Swedish uses the minus sign U+2212, three bytes in UTF-8, in place of the ASCII hyphen. The
    // literal is split because a hex escape takes every hex digit after it and would swallow the
    // 5000.
    EXPECT_EQ(Extensions::ToSimpleK(-5000), "\xE2\x88\x92" "5000");
}

TEST(Extensions, SizeOfBallLevelIsAPowerOfTwo)
{
    struct Case
    {
        int Level, Size;
    };
    // Level 30 is the largest power of two an int can hold. Level 31 would need 2^31, so it stops
    // at INT_MAX, and a negative level gives 0.
    const Case cases[] = {{0, 1}, {1, 2}, {2, 4}, {3, 8}, {30, 1 << 30}, {31, INT_MAX}, {-1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Extensions::GetSizeOfBallLevel(c.Level), c.Size) << c.Level;
}

TEST(Extensions, ColorFromHexReadsTheLowThreeBytes)
{
    EXPECT_EQ(Extensions::GetColorFromHex(0xFFF20B), (Platform::Color{1.0f, 242 / 255.0f, 11 / 255.0f, 1.0f}));
    // The top byte 0x7F is dropped and not read as alpha, so the colour stays opaque.
    EXPECT_EQ(Extensions::GetColorFromHex(0x7F2859E5), (Platform::Color{0x28 / 255.0f, 0x59 / 255.0f, 0xE5 / 255.0f, 1.0f}));
    // -1 has all bits set, so its low three bytes are FF FF FF.
    EXPECT_EQ(Extensions::GetColorFromHex(-1), Platform::Color::White());
}

TEST(Extensions, UnixTimestampOfAClockReadingIgnoresItsZone)
{
    // A local reading of 1970-01-02 00:00 is 86400 wherever it was read.
    EXPECT_EQ(Extensions::ToUnixTimestamp(*DateTime::FromParts(1970, 1, 2)), 86400.0);
    EXPECT_EQ(Extensions::ToUnixTimestamp(*DateTime::FromParts(2023, 5, 14, 10, 20, 30, 250)), 1684059630.25);
    // Half a second before the epoch gives a negative fraction, so the milliseconds still count
    // forward from 23:59:59.
    EXPECT_EQ(Extensions::ToUnixTimestamp(*DateTime::FromParts(1969, 12, 31, 23, 59, 59, 500)), -0.5);
}

TEST(Extensions, UtcDateTimeRoundsToTheMillisecondAndClampsStoredTimestampsOutOfRange)
{
    struct Case
    {
        double Seconds;
        std::int64_t UnixMilliseconds;
    };
    // Seconds are scaled to milliseconds and rounded, so 0.00049 is 0.49 ms and becomes 0. The two
    // long values are the first and last milliseconds of the supported range, and anything beyond
    // them, infinities included, stops at the nearer end. NaN has no nearer end and goes to the
    // minimum.
    const Case cases[] = {
        {0.0, 0},
        {1684059630.25, 1684059630250},
        {0.0005, 1},  // halves away from zero
        {-0.0005, -1},
        {0.00049, 0},
        {-62135596800.0, DateTime::MinUnixMilliseconds},
        {253402300799.999, DateTime::MaxUnixMilliseconds},
        {1e12, DateTime::MaxUnixMilliseconds},
        {-1e12, DateTime::MinUnixMilliseconds},
        {1e300, DateTime::MaxUnixMilliseconds},
        {INFINITY, DateTime::MaxUnixMilliseconds},
        {-INFINITY, DateTime::MinUnixMilliseconds},
        {std::nan(""), DateTime::MinUnixMilliseconds},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Seconds);
        EXPECT_EQ(Extensions::ToUtcDateTime(c.Seconds).UnixMilliseconds(), c.UnixMilliseconds);
    }
    // The fraction .125 is exact in binary and a whole number of milliseconds, so the round trip
    // can be compared without a tolerance.
    EXPECT_EQ(Extensions::ToUnixTimestamp(Extensions::ToUtcDateTime(1684059630.125)), 1684059630.125);
}

TEST(Extensions, RotateTurnsCounterClockwiseAndGetAngleMeasuresClockwise)
{
    const Platform::Vector2 turned = Extensions::Rotate({1.0f, 0.0f}, 90.0f);
    // Sine and cosine of 90 degrees in floats need not give an exact 0 and 1, hence the tolerance.
    EXPECT_NEAR(turned.x, 0.0f, 1e-6f);
    EXPECT_NEAR(turned.y, 1.0f, 1e-6f);
    const Platform::Vector2 back = Extensions::Rotate({0.0f, 2.0f}, -90.0f);
    EXPECT_NEAR(back.x, 2.0f, 1e-6f);
    EXPECT_NEAR(back.y, 0.0f, 1e-6f);

    struct Case
    {
        Platform::Vector2 V;
        float Degrees;
    };
    // Straight up is -90 because the angle grows clockwise. The two rows for (-1, 0) differ only
    // in the sign of zero, which atan2 turns into pi or -pi; both must come out as 180.
    const Case cases[] = {
        {{1.0f, 0.0f}, 0.0f},    {{0.0f, 1.0f}, -90.0f},  {{0.0f, -1.0f}, 90.0f},
        {{-1.0f, 0.0f}, 180.0f}, {{-1.0f, -0.0f}, 180.0f}, {{1.0f, -1.0f}, 45.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Extensions::GetAngle(c.V), c.Degrees, 1e-4f) << c.V.x << "," << c.V.y;
}

TEST(Extensions, ShuffleIsAPermutationThatFollowsTheSeed)
{
    std::vector<int> sorted(20);
    for (int i = 0; i < 20; ++i)
        sorted[static_cast<std::size_t>(i)] = i;

    Platform::Random::SetSeed(11);
    std::vector<int> first = sorted;
    Extensions::Shuffle(first);
    // Seeding again replays the same draws. Without it the second shuffle would carry on from
    // where the first one left the generator.
    Platform::Random::SetSeed(11);
    std::vector<int> again = sorted;
    Extensions::Shuffle(again);
    // Leaves the shared generator at a fixed seed and not partway through the sequence of seed 11.
    Platform::Random::SetSeed(0);

    EXPECT_EQ(first, again);
    // Rules out a shuffle that does nothing, which would pass the other two checks.
    EXPECT_NE(first, sorted);
    std::vector<int> check = first;
    std::sort(check.begin(), check.end());
    EXPECT_EQ(check, sorted);

    std::vector<int> empty;
    Extensions::Shuffle(empty);
    // std::vector<bool> hands out proxy objects and not bool references, so this also shows that
    // the swap compiles and works for them. Only the count is checked, as either order is valid.
    std::vector<bool> flags = {true, false};
    Extensions::Shuffle(flags);
    EXPECT_EQ(std::count(flags.begin(), flags.end(), true), 1);
}

TEST(Extensions, IndexOfFindsTheFirstEqualElement)
{
    const std::vector<std::string> names = {"a", "b", "a"};
    EXPECT_EQ(Extensions::IndexOf(names, std::string("a")), 0);
    EXPECT_EQ(Extensions::IndexOf(names, std::string("b")), 1);
    EXPECT_EQ(Extensions::IndexOf(names, std::string("c")), -1);
}

}  // namespace Game::Utils
