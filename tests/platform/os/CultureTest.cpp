/*
 * Checks how numbers become text: a Culture supplies separators and signs, and a NumberPattern,
 * parsed from text such as "#,##0", supplies digit counts, grouping and the rounding mode. Exact
 * decimals, integers and binary floating point values each enter through their own format method,
 * and ShortestText works without a pattern. The expected strings are UTF-8 and compared byte for
 * byte. The current culture is shared static state, so the test that changes it puts the invariant
 * one back.
 */
#include "platform/os/Culture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace Platform
{
namespace
{
// These are UTF-8 sequences, two bytes here and three for the next two, so code that handles
// separators or signs can't assume a single char.
constexpr std::string_view NoBreakSpace = "\xC2\xA0";
constexpr std::string_view NarrowNoBreakSpace = "\xE2\x80\xAF";
constexpr std::string_view TrueMinus = "\xE2\x88\x92";

// The pattern text has no way here to ask for half-to-even rounding, so the mode is set after
// parsing.
NumberPattern Even(std::string_view text)
{
    NumberPattern pattern = NumberPattern::Parse(text);
    pattern.Rounding = MidpointRounding::ToEven;
    return pattern;
}
}  // namespace

TEST(Culture, LooksUpLanguagesByTheirTwoLetterCode)
{
    struct Case
    {
        std::string_view Code;
        std::string_view Found;
        std::string_view Decimal;
        std::string_view Group;
    };
    // Letter case and anything after '-' or '_' are ignored, so "fr_FR.UTF-8" finds "fr". A longer
    // word is not cut down to two letters: "english" ends at the invariant culture, whose code is
    // empty, just as "xx" does.
    const Case cases[] = {
        {"en", "en", ".", ","},
        {"DE", "de", ",", "."},
        {"de-AT", "de", ",", "."},
        {"fr_FR.UTF-8", "fr", ",", NarrowNoBreakSpace},
        {"ru", "ru", ",", NoBreakSpace},
        {"xx", "", ".", ","},
        {"", "", ".", ","},
        {"english", "", ".", ","},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Code);
        const Culture& culture = Culture::ForLanguageCode(c.Code);
        EXPECT_EQ(culture.Code(), c.Found);
        EXPECT_EQ(culture.DecimalSeparator(), c.Decimal);
        EXPECT_EQ(culture.GroupSeparator(), c.Group);
    }
    EXPECT_EQ(Culture::ForLanguageCode("sv").MinusSign(), TrueMinus);
    // Comparing addresses shows that an unknown code yields the one shared invariant object, not
    // an equal copy.
    EXPECT_EQ(&Culture::ForLanguageCode("zz"), &Culture::Invariant());
}

TEST(Culture, SetCurrentChangesTheDisplayCulture)
{
    Culture::SetCurrent(Culture::ForLanguageCode("de"));
    EXPECT_EQ(Culture::Current().Code(), "de");
    // The setting outlasts this test, so it is restored for whatever runs next in the same
    // process.
    Culture::SetCurrent(Culture::Invariant());
    EXPECT_EQ(&Culture::Current(), &Culture::Invariant());
}

TEST(NumberPattern, ParsesThePatternsInUse)
{
    struct Case
    {
        std::string_view Text;
        int MinInteger, MinDecimals, MaxDecimals;
        bool Grouped;
    };
    // A '0' demands a digit and a '#' allows one: "0.0#" needs one decimal and permits two. The
    // "{0:...}" wrapper is stripped first, so its index is not counted and "{0:00}" equals "00".
    const Case cases[] = {
        {"0", 1, 0, 0, false},     {"0.0", 1, 1, 1, false}, {"0.00", 1, 2, 2, false}, {"0.#", 1, 0, 1, false},
        {"#,##0", 1, 0, 0, true},  {"00", 2, 0, 0, false},  {"{0:00}", 2, 0, 0, false}, {"{0:0}", 1, 0, 0, false},
        {"0.0#", 1, 1, 2, false},  {"#", 0, 0, 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Text);
        const NumberPattern pattern = NumberPattern::Parse(c.Text);
        EXPECT_EQ(pattern.MinIntegerDigits, c.MinInteger);
        EXPECT_EQ(pattern.MinDecimals, c.MinDecimals);
        EXPECT_EQ(pattern.MaxDecimals, c.MaxDecimals);
        EXPECT_EQ(pattern.Grouped, c.Grouped);
    }
    // Order within a pattern counts. An optional digit can't follow a required one before the
    // point ("0#"), nor a required one follow an optional one after it ("0.#0"). An empty pattern
    // is refused with or without its wrapper, and an opened brace must be closed.
    for (const std::string_view bad : {"", "0.?", "0,", "#,##0,", "x0", "0#", "0.#0", "0.0.0", "{0:}", "{0:0.0"})
        EXPECT_THROW(NumberPattern::Parse(bad), std::invalid_argument) << bad;
}

TEST(Culture, ExactDecimalsRoundHalvesAwayFromZeroOrToEvenWhenAsked)
{
    const Culture& invariant = Culture::Invariant();
    struct Case
    {
        std::int64_t Mantissa;
        int Scale;
        std::string_view Pattern;
        bool ToEven;
        std::string_view Text;
    };
    // The value is Mantissa divided by ten to the power Scale, so 1050 with scale 3 is 1.050, a
    // true half at one decimal, and gives 1.1. To even, 2.505 becomes 2.50 but 2.515 becomes 2.52.
    // Rounding may carry into a new digit, as 999.999 gives 1000.0, and a negative scale
    // multiplies: 12 with -3 is 12000. With "#", zero prints nothing at all.
    const Case cases[] = {
        {1050, 3, "0.0", false, "1.1"},
        {1049, 3, "0.0", false, "1.0"},
        {-1050, 3, "0.0", false, "-1.1"},
        {25, 1, "0", false, "3"},
        {-25, 1, "0", false, "-3"},
        {25, 1, "0", true, "2"},
        {35, 1, "0", true, "4"},
        {-25, 1, "0", true, "-2"},
        {25001, 4, "0", true, "3"},  // above the half: up whatever the mode
        {2505, 3, "0.00", true, "2.50"},
        {2515, 3, "0.00", true, "2.52"},
        {999999, 3, "0.0", false, "1000.0"},
        {999999, 3, "0.00", false, "1000.00"},
        {4, 2, "0.0", false, "0.0"},
        {-4, 2, "0.0", false, "0.0"},  // rounds to zero: no minus sign
        {5, 3, "0.00", false, "0.01"},
        {5, 4, "0.00", false, "0.00"},
        {120, 1, "0.#", false, "12"},
        {126, 1, "0.#", false, "12.6"},
        {12, 0, "0.00", false, "12.00"},
        {12, -3, "0", false, "12000"},
        {5, 0, "00", false, "05"},
        {123, 0, "00", false, "123"},
        {0, 0, "#", false, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.Mantissa << "e-" << c.Scale << " " << c.Pattern);
        const NumberPattern pattern = c.ToEven ? Even(c.Pattern) : NumberPattern::Parse(c.Pattern);
        EXPECT_EQ(invariant.FormatDecimal(c.Mantissa, c.Scale, pattern), c.Text);
    }
    // Scale has an upper bound, and 29 lies beyond it; the call throws instead of giving an
    // approximate text.
    EXPECT_THROW(invariant.FormatDecimal(1, 29, NumberPattern{}), std::invalid_argument);
}

TEST(Culture, IntegersUseTheCulturesSignsAndGroups)
{
    const Culture& en = Culture::ForLanguageCode("en");
    const Culture& de = Culture::ForLanguageCode("de");
    const Culture& fr = Culture::ForLanguageCode("fr");
    const Culture& sv = Culture::ForLanguageCode("sv");
    // Groups of three are counted from the right and the sign stays outside them, so 999 gets no
    // separator and -1234 becomes "-1,234".
    EXPECT_EQ(en.FormatInteger(1234567, "#,##0"), "1,234,567");
    EXPECT_EQ(en.FormatInteger(-1234, "#,##0"), "-1,234");
    EXPECT_EQ(en.FormatInteger(999, "#,##0"), "999");
    EXPECT_EQ(en.FormatInteger(0, "#,##0"), "0");
    EXPECT_EQ(de.FormatInteger(1234567, "#,##0"), "1.234.567");
    EXPECT_EQ(fr.FormatInteger(1234567, "#,##0"), "1" + std::string(NarrowNoBreakSpace) + "234" + std::string(NarrowNoBreakSpace) + "567");
    EXPECT_EQ(sv.FormatInteger(-5000), std::string(TrueMinus) + "5000");
    // The magnitude of this value is one more than the largest int64, so it can't be negated in
    // its own type; the digits have to be taken some other way.
    EXPECT_EQ(en.FormatInteger(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(en.FormatInteger(std::numeric_limits<std::int64_t>::min(), "#,##0"), "-9,223,372,036,854,775,808");
    EXPECT_EQ(en.FormatInteger(7, "{0:00}"), "07");
}

// Rounding happens in two steps: the value is first read as a short decimal and that decimal is
// then rounded to the pattern. 2.4999998f shows it, since its eight digits would give 2 if rounded
// directly; cut to seven they read 2.500000, and the half goes up to 3. Formatting from the exact
// binary value would change these results.
TEST(Culture, BinaryValuesRoundOnTheDigitsTheyDisplayAs)
{
    const Culture& invariant = Culture::Invariant();
    EXPECT_EQ(invariant.FormatFloat(12.6f, "0.#"), "12.6");
    EXPECT_EQ(invariant.FormatFloat(12.0f, "0.#"), "12");
    EXPECT_EQ(invariant.FormatFloat(999.96f, "0.#"), "1000");
    EXPECT_EQ(invariant.FormatFloat(12.6f, "0"), "13");
    EXPECT_EQ(invariant.FormatFloat(0.4f, "0"), "0");
    EXPECT_EQ(invariant.FormatFloat(2.5f, "0"), "3");
    EXPECT_EQ(invariant.FormatFloat(2.5f, Even("0")), "2");
    EXPECT_EQ(invariant.FormatFloat(0.15f, "0.0"), "0.2");       // binary 0.1499999 reads as 0.15
    EXPECT_EQ(invariant.FormatFloat(2.4999998f, "0"), "3");      // float drift reads as 2.5
    EXPECT_EQ(invariant.FormatDouble(2.675, "0.00"), "2.68");    // binary 2.67499999... reads as 2.675
    // As with exact decimals, the minus sign is decided after rounding, so a negative value that
    // ends as zero shows none.
    EXPECT_EQ(invariant.FormatDouble(-0.04, "0.0"), "0.0");
    EXPECT_EQ(invariant.FormatDouble(1234567.891, "#,##0"), "1,234,568");
    // This is past the int64 range of about 9.2e18, so the digits can't be passed through a 64-bit
    // integer.
    EXPECT_EQ(invariant.FormatDouble(1e20, "0"), "100000000000000000000");
    EXPECT_EQ(invariant.FormatDouble(0.0, "0.00"), "0.00");
    // Values that aren't finite bypass the pattern: they get a word, with no decimals, though
    // infinity keeps its sign.
    EXPECT_EQ(invariant.FormatDouble(std::nan(""), "0.0"), "NaN");
    EXPECT_EQ(invariant.FormatDouble(-INFINITY, "0.0"), "-Infinity");
    EXPECT_EQ(invariant.FormatFloat(INFINITY, "0"), "Infinity");
    EXPECT_EQ(Culture::ForLanguageCode("de").FormatFloat(1.5f, "0.0"), "1,5");
}

// The text has as few digits as still identify the value in its own type, so a float and a double
// need different handling: 0.1f gives "0.1", while 0.1 + 0.2 as a double needs 17 digits. Nothing
// is shortened further, so 6.6666665f keeps all eight digits. Very small and very large values are
// written out with zeros.
TEST(Culture, ShortestTextReadsBackAndNeverUsesExponents)
{
    const Culture& invariant = Culture::Invariant();
    EXPECT_EQ(invariant.ShortestText(1.5), "1.5");
    EXPECT_EQ(invariant.ShortestText(2.0), "2");
    EXPECT_EQ(invariant.ShortestText(0.1f), "0.1");
    EXPECT_EQ(invariant.ShortestText(6.6666665f), "6.6666665");
    EXPECT_EQ(invariant.ShortestText(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(invariant.ShortestText(1e-5), "0.00001");
    EXPECT_EQ(invariant.ShortestText(1e21), "1000000000000000000000");
    EXPECT_EQ(invariant.ShortestText(-0.0), "0");
    EXPECT_EQ(invariant.ShortestText(-2.5f), "-2.5");
    EXPECT_EQ(invariant.ShortestText(std::nanf("")), "NaN");
    EXPECT_EQ(Culture::ForLanguageCode("sv").ShortestText(-2.5), std::string(TrueMinus) + "2,5");
}

}  // namespace Platform
