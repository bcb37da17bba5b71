/*
 * Checks that a line put together piece by piece is byte for byte the text obtained by building a
 * JSON document with the same content and serialising it. Each case feeds one number and one text
 * through both routes, at the top level and again inside a property set.
 */
#include "platform/publisher/JsonLineWriter.h"

#include "platform/storage/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace Platform
{
namespace
{

// The writer stands in for a document in play: what it writes must be what the document would.
TEST(JsonLineWriter, WritesWhatTheDocumentWouldWrite)
{
    const double infinity = std::numeric_limits<double>::infinity();
    // The rows aim at formatting and escaping: exponents, quotes, control characters, multi-byte
    // text and numbers JSON cannot express. The literal is split after \x01 because the hex escape
    // would otherwise swallow the "be" of "bell".
    const struct
    {
        const char* Name;
        double Number;
        std::string Text;
    } cases[] = {
        {"a whole number", 1500.0, "Coins"},
        {"a fraction", 0.1, "level_reward"},
        {"a large number", 1.0e21, ""},
        {"a negative number", -2.5, "quote \" and backslash \\"},
        {"control characters", 3.0, "line\nfeed\ttab\x01" "bell"},
        {"not a number", std::nan(""), "\xc3\xa9t\xc3\xa9"},
        {"infinity", infinity, "x"},
        {"minus infinity", -infinity, "x"},
    };
    // Shared by all cases, so text left over from the previous one would break the comparison.
    std::string line;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        const AnalyticsProperties properties{{"flag", true},
                                             {"count", std::int64_t{-42}},
                                             {"ratio", 0.1f},
                                             {"amount", c.Number},
                                             {"name", c.Text}};
        JsonLineWriter(line)
            .Text("text", c.Text)
            .Number("number", c.Number)
            .Integer("integer", std::int64_t{1704164645000})
            .Boolean("boolean", false)
            .Properties("properties", properties)
            .Properties("empty", {})
            .End();

        // Keys are added in the order of the writer's calls, since the comparison covers key order
        // too.
        JsonValue document = JsonValue::object();
        document["text"] = c.Text;
        document["number"] = Json::FromDouble(c.Number);
        document["integer"] = std::int64_t{1704164645000};
        document["boolean"] = false;
        JsonValue object = JsonValue::object();
        object["flag"] = true;
        object["count"] = std::int64_t{-42};
        // Goes through the float conversion because widening 0.1f to double would give
        // 0.10000000149 instead of 0.1.
        object["ratio"] = Json::FromFloat(0.1f);
        object["amount"] = Json::FromDouble(c.Number);
        object["name"] = c.Text;
        document["properties"] = object;
        document["empty"] = JsonValue::object();
        EXPECT_EQ(line, Json::Write(document));
    }
}

}  // namespace
}  // namespace Platform
