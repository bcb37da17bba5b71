#pragma once

#include "platform/storage/JsonResult.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform
{

/// Objects keep their keys in insertion order, so records come out field by field in declaration order.
using JsonValue = nlohmann::ordered_json;

/// Limits for text from outside (remote configuration, saved data, nested rule texts). The depth cap
/// also protects everything that later walks the value recursively, such as writing it out again.
struct JsonReadOptions
{
    std::size_t MaxBytes = 1024 * 1024;
    int MaxDepth = 64;  // "{}" and "[]" are depth 1, a bare number 0
    /// Keys and strings may be quoted with ' as well as ", as in "{'I':'drop_BFG','C':0.25}".
    bool AllowSingleQuotes = false;
};

/// JSON reading and writing that neither throws nor depends on the process locale.
class Json final
{
public:
    /// A blank text and the text null come back absent; any other failure as an error with its message.
    static JsonResult<JsonValue> Parse(std::string_view text, const JsonReadOptions& options = {});
    static JsonResult<JsonValue> ParseLenient(std::string_view text, JsonReadOptions options = {});
    /// The pre-pass of the lenient reader: every single-quoted string becomes a double-quoted one.
    /// Double-quoted strings pass unchanged (apostrophes included); a malformed text stays malformed.
    static std::string ConvertSingleQuotes(std::string_view text);

    /// Compact text. Never emits NaN or infinity: NaN is written as 0 and an infinity as the largest finite
    /// value of its sign, so readers always find a number where one belongs. Invalid UTF-8 in strings is
    /// replaced by U+FFFD instead of failing.
    static std::string Write(const JsonValue& value);
    /// A float as the double of its shortest text, so 0.1f is written "0.1" and reads back as exactly 0.1f.
    static JsonValue FromFloat(float value);
    static JsonValue FromDouble(double value);

    // The general reader: configuration texts and legacy data hold numbers either as JSON numbers or as
    // numeric text ("12", " 2.5"). Text is read with from_chars, never through the locale.
    static std::optional<double> ParseNumber(std::string_view text);
    /// Integer text, or decimal text with a whole value ("3", "3.0", "3e2").
    static std::optional<std::int64_t> ParseInteger(std::string_view text);
    static std::optional<double> ReadNumber(const JsonValue& value);
    /// Out-of-range values saturate to the float range rather than become infinite.
    static std::optional<float> ReadFloat(const JsonValue& value);
    /// Whole values only: 2.5 is not an integer, and neither is a value out of range.
    static std::optional<std::int64_t> ReadInt64(const JsonValue& value);
    static std::optional<std::int32_t> ReadInt32(const JsonValue& value);
};

}  // namespace Platform
