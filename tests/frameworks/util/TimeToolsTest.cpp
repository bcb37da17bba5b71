/*
 * Covers conversion between Unix seconds and local time with an offset, using a wall clock whose
 * reading and offset the tests set. The fixture hands the clock to the runtime as a service, and
 * TimeTools gets its time and offset from there. One test reads the current time; the other sends
 * seconds to local time and back under several offsets.
 */
#include "src/frameworks/util/TimeTools.h"

#include "platform/core/FixedWallClock.h"
#include "platform/core/Runtime.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace Kitloom::Assembly::Tools
{
namespace
{
struct TimeToolsFixture : ::testing::Test
{
    Platform::Runtime runtime;
    Platform::FixedWallClock clock{*Platform::DateTime::FromParts(2024, 3, 10, 22, 30, 15, 250), 0};

    // The service is the fixture's own clock, so a later change of its offset takes effect in the
    // next TimeTools call.
    void SetUp() override { runtime.SetService<Platform::WallClock>(&clock); }
};

TEST_F(TimeToolsFixture, TheCurrentLocalTimeIsTheDeviceReadingWithItsOffset)
{
    clock.SetLocalOffsetSeconds(2 * 3600);
    const DateTimeOffset now = TimeTools::GetCurrentLocalTime();
    EXPECT_EQ(2 * 3600, now.OffsetSeconds);
    // 22:30 UTC plus two hours is 00:30 on the next day, so both the hour and the date must move.
    EXPECT_EQ(0, now.Clock.Hour());
    EXPECT_EQ(11, now.Clock.Day());
    EXPECT_EQ(clock.UtcNow(), now.UtcDateTime());
    EXPECT_EQ(clock.UtcNow().UnixSeconds(), TimeTools::LocalTimeToLong(now)) << "the fraction is dropped";
}

TEST_F(TimeToolsFixture, UnixSecondsRoundTripThroughLocalTimeInEveryOffset)
{
    // Values on both sides of zero, the fixture's own time in whole seconds, and the last and
    // first seconds of the years 9999 and 1.
    const std::int64_t seconds[] = {0, 1, -1, -86401, 1710109815, 253402300799, -62135596800};
    for (std::int32_t offset : {0, -5 * 3600, 5 * 3600 + 1800, 14 * 3600})
    {
        clock.SetLocalOffsetSeconds(offset);
        for (std::int64_t s : seconds)
        {
            const std::optional<DateTimeOffset> local = TimeTools::LongToLocalTime(s);
            // A local reading beyond the calendar's ends has no date; every other one comes back exactly.
            if (!local)
            {
                // An empty result is accepted only when the offset pushes outwards: the last
                // second plus 5:30 falls in year 10000, while the same second minus five hours
                // still has a date.
                EXPECT_TRUE((s > 0 && offset > 0) || (s < 0 && offset < 0)) << s << " at " << offset;
                continue;
            }
            EXPECT_EQ(offset, local->OffsetSeconds);
            EXPECT_EQ(s, TimeTools::LocalTimeToLong(*local)) << s << " at " << offset;
        }
    }
    EXPECT_FALSE(TimeTools::LongToLocalTime(253402300800).has_value());
}

}  // namespace
}  // namespace Kitloom::Assembly::Tools
