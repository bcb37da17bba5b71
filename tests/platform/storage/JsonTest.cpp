/*
 * Checks the text layer beneath the records: parsing with size and depth limits, the lenient
 * reader for single-quoted text, the writer, and the number readers. Parsing sorts a text into a
 * value, absent or an error instead of throwing. Many tests are tables of a text and its expected
 * outcome, with the text printed on failure. The float and double tests send values through the
 * writer and back through the readers and compare their bits, because stored numbers must not
 * drift.
 */
#include "platform/storage/Json.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace Platform
{
namespace
{
TEST(Json, ParseSortsTextsIntoValueAbsentOrError)
{
    struct Case
    {
        const char* Text;
        JsonReadStatus Status;
    };
    // The whole text has to be one JSON value, so a valid start followed by other words is an
    // error. 1e400 is well-formed but does not fit a double, and is refused instead of becoming
    // infinity.
    const Case cases[] = {
        {"", JsonReadStatus::Absent},
        {" \t\r\n", JsonReadStatus::Absent},
        {"null", JsonReadStatus::Absent},
        {"  null\n", JsonReadStatus::Absent},
        {"{}", JsonReadStatus::Value},
        {"[1,2]", JsonReadStatus::Value},
        {"5", JsonReadStatus::Value},
        {"\"text\"", JsonReadStatus::Value},
        {"{", JsonReadStatus::Error},
        {"[1,]", JsonReadStatus::Error},
        {"{} trailing", JsonReadStatus::Error},
        {"{'a':1}", JsonReadStatus::Error},  // single quotes only through the lenient reader
        {"NaN", JsonReadStatus::Error},
        {"[1e400]", JsonReadStatus::Error},
        {"nul", JsonReadStatus::Error},
        {"\"\xff\xfe\"", JsonReadStatus::Error},  // not UTF-8
    };
    for (const Case& c : cases)
    {
        const JsonResult<JsonValue> result = Json::Parse(c.Text);
        EXPECT_EQ(result.Status, c.Status) << c.Text;
        // An error message is present exactly when the status is an error, so callers may rely on
        // either.
        EXPECT_EQ(result.IsError(), !result.Error.empty()) << c.Text;
    }
}

TEST(Json, CapsRejectTextsTooLargeOrTooDeep)
{
    // The two limits are tested apart: [1,2,3] has 7 bytes and passes the cap of 8, while the
    // version with four numbers has 9.
    const JsonReadOptions small{.MaxBytes = 8, .MaxDepth = 3};
    EXPECT_TRUE(Json::Parse("[1,2,3]", small).HasValue());
    EXPECT_TRUE(Json::Parse("[1,2,3,4]", small).IsError());

    EXPECT_TRUE(Json::Parse("[[[1]]]", small).HasValue());
    // This text has 9 bytes, so the small options would refuse it for its size. Setting the depth
    // alone makes sure that the depth check is the one that answers.
    const JsonResult<JsonValue> deep = Json::Parse("[[[[1]]]]", {.MaxDepth = 3});
    ASSERT_TRUE(deep.IsError());
    EXPECT_EQ(deep.Error, "JSON text nests deeper than 3 levels");
    // Brackets inside strings are text, not nesting.
    EXPECT_TRUE(Json::Parse(R"(["[[[[\"{{{{"])", {.MaxDepth = 1}).HasValue());

    // The default depth cap stops a hostile text long before anything recurses on it.
    const std::string hostile = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_TRUE(Json::Parse(hostile).IsError());
}

TEST(Json, ConvertSingleQuotesRewritesOnlySingleQuotedStrings)
{
    struct Case
    {
        const char* Text;
        const char* Expected;
    };
    // The conversion only rewrites quotes and does not validate. An unterminated string gets its
    // opening quote replaced and no closing one added, which leaves the error to the parser. The
    // backslash before an apostrophe has to go, since JSON has no such escape, while other escapes
    // pass through untouched.
    const Case cases[] = {
        {R"({'a':'x','b':[1,2]})", R"({"a":"x","b":[1,2]})"},
        {R"({'I':'drop_BFG','C':0.25,'A':5.0})", R"({"I":"drop_BFG","C":0.25,"A":5.0})"},
        {R"({'a':'it\'s'})", R"({"a":"it's"})"},                 // escaped apostrophe needs no escape in JSON
        {R"({'a':'say "hi"'})", R"({"a":"say \"hi\""})"},        // double quotes inside get escaped
        {R"({'a':'say \"hi\"'})", R"({"a":"say \"hi\""})"},      // already escaped ones stay as they are
        {R"({'a':'ends with \\'})", R"({"a":"ends with \\"})"},  // an escaped backslash does not escape the quote
        {R"({'a':'\n\u00e9\t'})", R"({"a":"\n\u00e9\t"})"},
        {R"({"a":"it's"})", R"({"a":"it's"})"},  // apostrophes inside double-quoted strings are left alone
        {R"({"a":"'quoted'","b":'x'})", R"({"a":"'quoted'","b":"x"})"},
        {R"({"C":"{'I':3,'D':5.0}"})", R"({"C":"{'I':3,'D':5.0}"})"},  // a nested rule text stays a text
        {R"({"a":"\"'"})", R"({"a":"\"'"})"},
        {R"(['unterminated)", R"(["unterminated)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Json::ConvertSingleQuotes(c.Text), c.Expected) << c.Text;
}

TEST(Json, LenientReaderReadsSingleQuotedTexts)
{
    const JsonResult<JsonValue> rule = Json::ParseLenient("{'I':'drop_BFG','C':0.25,'A':5.0}");
    ASSERT_TRUE(rule.HasValue()) << rule.Error;
    EXPECT_EQ(rule.Value, JsonValue::parse(R"({"I":"drop_BFG","C":0.25,"A":5.0})"));

    // Both quote styles may be mixed in one text. The inner double quotes of the first value are
    // escaped on conversion and come back as plain characters after parsing.
    const JsonResult<JsonValue> mixed = Json::ParseLenient(R"({'name':'it\'s "ok"', "other":"don't"})");
    ASSERT_TRUE(mixed.HasValue()) << mixed.Error;
    EXPECT_EQ(mixed.Value["name"], "it's \"ok\"");
    EXPECT_EQ(mixed.Value["other"], "don't");

    EXPECT_TRUE(Json::ParseLenient("{'a':'never closed}").IsError());
    EXPECT_TRUE(Json::ParseLenient(" null ").IsAbsent());
}

TEST(Json, WriterNeverEmitsNanOrInfinity)
{
    // JSON has no spelling for NaN or infinity. NaN becomes 0.0 and infinity the largest finite
    // value of its sign, also inside nested lists. A float is limited to the float maximum and not
    // the double one, so the result still fits a float when read back.
    JsonValue value = JsonValue::object();
    value["nan"] = std::numeric_limits<double>::quiet_NaN();
    value["up"] = std::numeric_limits<double>::infinity();
    value["list"] = JsonValue::array({-std::numeric_limits<double>::infinity()});
    value["float"] = Json::FromFloat(std::numeric_limits<float>::infinity());
    value["floatNan"] = Json::FromFloat(std::numeric_limits<float>::quiet_NaN());

    const std::string text = Json::Write(value);
    EXPECT_EQ(text, R"({"nan":0.0,"up":1.7976931348623157e+308,"list":[-1.7976931348623157e+308],)"
                    R"("float":3.4028235e+38,"floatNan":0.0})");
    EXPECT_TRUE(Json::Parse(text).HasValue());
}

TEST(Json, WriterKeepsInsertionOrderAndSurvivesBadUtf8)
{
    JsonValue value = JsonValue::object();
    // The keys are out of alphabetical order on purpose, since a sorting object type would write a
    // first. The lone byte FF is not valid UTF-8 and is replaced by U+FFFD, whose UTF-8 bytes are
    // EF BF BD, instead of making the write fail.
    value["b"] = 1;
    value["a"] = "\xff";
    EXPECT_EQ(Json::Write(value), "{\"b\":1,\"a\":\"\xEF\xBF\xBD\"}");
}

TEST(Json, FloatsAreWrittenShortestAndReadBackExactly)
{
    // Widened to a double, 0.1f would need many more digits, about 0.10000000149. The writer must
    // pick the shortest digits that still identify the float. Whole values keep their .0, and
    // negative zero keeps its sign.
    EXPECT_EQ(Json::Write(Json::FromFloat(0.1f)), "0.1");
    EXPECT_EQ(Json::Write(Json::FromFloat(5.0f)), "5.0");
    EXPECT_EQ(Json::Write(Json::FromFloat(-0.0f)), "-0.0");

    // Walk bit patterns spread over the whole float range, denormals included.
    std::uint32_t bits = 1;
    for (int i = 0; i < 20000; ++i)
    {
        bits = bits * 1664525u + 1013904223u;
        const float value = std::bit_cast<float>(bits);
        // Patterns for NaN and infinity are skipped, because the writer replaces them and they
        // cannot come back unchanged.
        if (!std::isfinite(value))
            continue;
        const JsonResult<JsonValue> parsed = Json::Parse(Json::Write(Json::FromFloat(value)));
        ASSERT_TRUE(parsed.HasValue());
        const std::optional<float> read = Json::ReadFloat(parsed.Value);
        ASSERT_TRUE(read.has_value());
        // Bits are compared because == would treat 0.0 and -0.0 as equal.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(*read), bits) << Json::Write(Json::FromFloat(value));
    }
    // The shortest text, 3.4028235e+38, is slightly above the largest float when read as a double,
    // so ReadFloat must land on the maximum and not on infinity.
    const float largest = std::numeric_limits<float>::max();
    EXPECT_EQ(Json::ReadFloat(Json::Parse(Json::Write(Json::FromFloat(largest))).Value), largest);
}

TEST(Json, DoublesRoundTripExactly)
{
    // The list includes a fraction without an exact binary form, a value near the upper end of the
    // range and a denormal, -2.5e-310, which has fewer significant bits.
    const double values[] = {0.1, 1.0 / 3.0, 1.5e300, -2.5e-310, 1152921504606846976.0};
    for (const double value : values)
    {
        const JsonResult<JsonValue> parsed = Json::Parse(Json::Write(Json::FromDouble(value)));
        ASSERT_TRUE(parsed.HasValue());
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*Json::ReadNumber(parsed.Value)), std::bit_cast<std::uint64_t>(value));
    }
}

TEST(Json, ParseNumberReadsNumericTextOnly)
{
    struct Case
    {
        const char* Text;
        std::optional<double> Expected;
    };
    // Surrounding blanks and one leading sign are accepted, but the rest must be a decimal number
    // to its last character. Hexadecimal, inf, nan and a decimal comma are refused, as is a value
    // too large for a double.
    const Case cases[] = {
        {"12", 12.0},      {" 2.5 ", 2.5},      {"+3", 3.0},        {"-1e3", -1000.0},
        {".5", 0.5},       {"abc", std::nullopt}, {"12abc", std::nullopt}, {"", std::nullopt},
        {"   ", std::nullopt}, {"1,5", std::nullopt}, {"0x10", std::nullopt}, {"inf", std::nullopt},
        {"nan", std::nullopt}, {"1e400", std::nullopt}, {"+-1", std::nullopt}, {"+", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Json::ParseNumber(c.Text), c.Expected) << c.Text;
}

TEST(Json, ParseIntegerTakesWholeValuesOnly)
{
    struct Case
    {
        const char* Text;
        std::optional<std::int64_t> Expected;
    };
    // Whole values may be written with a fraction or an exponent, so 3.0 and 1e2 pass. The limits
    // need integer parsing: as a double, 9223372036854775807 rounds up to 2^63 and could not be
    // told from the next text, which must be refused.
    const Case cases[] = {
        {"42", 42},
        {"-7", -7},
        {" 2021 ", 2021},
        {"3.0", 3},
        {"1e2", 100},
        {"2.5", std::nullopt},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775808", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"1e19", std::nullopt},
        {"seven", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Json::ParseInteger(c.Text), c.Expected) << c.Text;
}

TEST(Json, GeneralReaderTakesNumbersAndNumericText)
{
    struct Case
    {
        const char* Text;
        std::optional<std::int32_t> Int32;
        std::optional<double> Number;
    };
    // Int32 is filled in only where the value is whole and in range, so 2147483648, one past the
    // maximum, reads as a number but not as an integer. Booleans are not treated as 0 or 1.
    const Case cases[] = {
        {"5", 5, 5.0},
        {"5.0", 5, 5.0},
        {"5.5", std::nullopt, 5.5},
        {"\"5\"", 5, 5.0},
        {"\" 6.25\"", std::nullopt, 6.25},
        {"-2147483648", std::numeric_limits<std::int32_t>::min(), -2147483648.0},
        {"2147483648", std::nullopt, 2147483648.0},
        {"18446744073709551615", std::nullopt, 18446744073709551615.0},
        {"true", std::nullopt, std::nullopt},
        {"null", std::nullopt, std::nullopt},
        {"[1]", std::nullopt, std::nullopt},
        {"\"soon\"", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases)
    {
        const JsonValue value = JsonValue::parse(c.Text);
        EXPECT_EQ(Json::ReadInt32(value), c.Int32) << c.Text;
        EXPECT_EQ(Json::ReadNumber(value), c.Number) << c.Text;
    }
    // ReadFloat clamps values that are too large, whereas the integer readers refuse them.
    EXPECT_EQ(Json::ReadFloat(JsonValue(1e300)), std::numeric_limits<float>::max());
    EXPECT_EQ(Json::ReadFloat(JsonValue(-1e300)), -std::numeric_limits<float>::max());
    EXPECT_EQ(Json::ReadInt64(JsonValue::parse("1152921504606846976")), 1152921504606846976);
}

// Where the machine has a locale with a decimal comma, data must still use the point.
TEST(Json, NumbersIgnoreTheProcessLocale)
{
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because the next setlocale call may overwrite the string that the returned
    // pointer refers to.
    const std::string saved = previous != nullptr ? previous : "C";
    // A failed call leaves the locale as it was, so skipping here needs no restore.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "no de_DE.UTF-8 locale on this machine";
    const std::string written = Json::Write(Json::FromFloat(2.5f));
    const std::optional<double> parsed = Json::ParseNumber("2.5");
    const JsonResult<JsonValue> read = Json::Parse("[2.5]");
    // The locale belongs to the whole process and is restored before the first check: a failing
    // ASSERT returns early and would leave later tests running with a decimal comma.
    std::setlocale(LC_NUMERIC, saved.c_str());

    EXPECT_EQ(written, "2.5");
    EXPECT_EQ(parsed, 2.5);
    ASSERT_TRUE(read.HasValue());
    EXPECT_EQ(read.Value[0].get<double>(), 2.5);
}
}  // namespace
}  // namespace Platform
