#include "platform/os/TextFormat.h"

#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace Platform
{
namespace
{

// A place is digits alone between two braces, read as a decimal index, so {01} is index 1 and
// gives B. A pattern, a name, a space or a minus sign inside the braces leaves the text unchanged.
TEST(TextFormat, FillsNumberedPlacesAndLeavesEverythingElse)
{
    struct Case
    {
        std::string_view Format;
        std::string_view Expected;
    };
    // Arguments for every case: "A", "B".
    const Case cases[] = {
        {"Level {0}", "Level A"},
        {"{0}/{1}", "A/B"},
        {"{1} before {0}", "B before A"},
        {"{0}{0}{0}", "AAA"},
        {"no places", "no places"},
        {"", ""},
        {"{2} is missing", "{2} is missing"},             // more places than arguments: the gap shows
        {"{0:00} keeps its pattern", "{0:00} keeps its pattern"},
        {"{name} {} { 0} {-1}", "{name} {} { 0} {-1}"},
        {"open {0", "open {0"},
        {"{{0}}", "{A}"},                                  // no brace escapes: only the inner place is filled
        {"}{0}{", "}A{"},
        {"{99999999999999999999999}", "{99999999999999999999999}"},  // never overflows the index
        {"{01}", "B"},
        {"\n<sprite index=0>{0}", "\n<sprite index=0>A"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextFormat::Format(c.Format, {"A", "B"}), c.Expected) << c.Format;
}

TEST(TextFormat, AnArgumentIsNeverExpandedAgain)
{
    // The template is scanned once: the {1} brought in by the first argument is output, not a new
    // place.
    EXPECT_EQ(TextFormat::Format("{0} and {1}", {"{1}", "x"}), "{1} and x");
    EXPECT_EQ(TextFormat::Format("{0}", {}), "{0}");
}

TEST(TextFormat, WritesIntegersInPlainDigits)
{
    const std::string owned = "owned";
    // The largest unsigned value doesn't fit a signed 64-bit integer, so arguments must keep their
    // signedness.
    EXPECT_EQ(TextFormat::Format("{0} {1} {2} {3} {4}",
                                 {0, -42, std::numeric_limits<std::int64_t>::min(),
                                  std::numeric_limits<std::uint64_t>::max(), owned}),
              "0 -42 -9223372036854775808 18446744073709551615 owned");
    // Numbers get no zero padding: 5 stays one digit.
    EXPECT_EQ(TextFormat::Format("{0}:{1}:{2}", {1, 5, 59}), "1:5:59");
}

TEST(TextFormat, FormatIntoReusesTheBufferWithoutAllocating)
{
    std::string out;
    TextFormat::FormatInto(out, "{0}h {1}m {2}s", {23, 59, 59});  // warm the capacity
    // The warming call wrote 11 characters and this one writes 8, so the buffer already has room.
    // The old text must be replaced, not appended to.
    const std::size_t allocations = OrbBurst::Testing::AllocationCounter::Count(
        [&] { TextFormat::FormatInto(out, "{0}h {1}m {2}s", {1, 2, 3}); });
    EXPECT_EQ(out, "1h 2m 3s");
    EXPECT_EQ(allocations, 0u);
}

}  // namespace
}  // namespace Platform
