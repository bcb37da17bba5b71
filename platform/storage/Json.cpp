/*
 * Wraps nlohmann/json with limits on input and strict number conversion. Parse checks size,
 * converts quotes if asked, then tests for blank text and depth before the library parser runs,
 * and turns its exceptions into failed results. Write replaces NaN and infinities before dumping.
 * The Read functions take a JSON number or numeric text and build on each other: ReadInt32 narrows
 * ReadInt64, ReadFloat narrows ReadNumber, and text goes through ParseInteger or ParseNumber.
 */
#include "platform/storage/Json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace Platform
{
namespace
{
bool IsJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view TrimSpace(std::string_view text)
{
    while (!text.empty() && IsJsonSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsJsonSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Legacy writers put a '+' before positive numbers; from_chars does not take one.
std::string_view NumberBody(std::string_view text)
{
    text = TrimSpace(text);
    // "+5" becomes "5", but "+-5" keeps its plus and so fails later instead of being read as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+')
        text.remove_prefix(1);
    return text;
}

// Counted on the text, before any value is built: the parser itself does not stop at a depth.
bool NestsDeeperThan(std::string_view text, int maxDepth)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (inString)
        {
            // Skips the escaped character, so an escaped quote does not end the string and
            // brackets after it still count as text.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        }
        else if (c == '"')
            inString = true;
        else if (c == '{' || c == '[')
        {
            // With a limit of 2, "[[1]]" passes and "[[[" stops at its third bracket.
            if (++depth > maxDepth)
                return true;
        }
        else if (c == '}' || c == ']')
            --depth;
    }
    return false;
}

// Copies a quoted string starting at text[i] (the opening quote) and returns the index after it.
std::size_t CopyQuotedString(std::string_view text, std::size_t i, std::string& out)
{
    // Only the same kind of quote closes the string; the other kind is content.
    const char quote = text[i++];
    out += '"';
    while (i < text.size())
    {
        const char c = text[i];
        // Escapes are taken as pairs, so an escaped quote cannot close the string. A backslash
        // that ends the text has no partner and is copied alone below.
        if (c == '\\' && i + 1 < text.size())
        {
            const char escaped = text[i + 1];
            if (escaped == '\'')
                out += '\'';  // \' is an escape of the lenient form only; plain JSON needs none
            else
            {
                out += '\\';
                out += escaped;
            }
            i += 2;
            continue;
        }
        ++i;
        if (c == quote)
        {
            out += '"';
            return i;
        }
        // 'say "hi"' comes out as "say \"hi\"".
        if (c == '"')
            out += "\\\"";  // only reachable inside a single-quoted string
        else
            out += c;
    }
    return i;  // unterminated: the parser reports it
}

// The caller passes the limit of its target type, so an infinite float becomes the largest float
// and not the largest double.
double ClampFinite(double value, double largest)
{
    if (std::isnan(value))
        return 0.0;
    if (std::isinf(value))
        return value > 0.0 ? largest : -largest;
    return value;
}

bool HasNonFinite(const JsonValue& value)
{
    // Integers cannot be NaN or infinite, so only floats are tested; arrays and objects are
    // searched element by element.
    if (value.is_number_float())
        return !std::isfinite(value.get<double>());
    if (value.is_structured())
    {
        for (const auto& element : value)
        {
            if (HasNonFinite(element))
                return true;
        }
    }
    return false;
}

void ReplaceNonFinite(JsonValue& value)
{
    if (value.is_number_float())
        value = ClampFinite(value.get<double>(), std::numeric_limits<double>::max());
    else if (value.is_structured())
    {
        for (auto& element : value)
            ReplaceNonFinite(element);
    }
}

bool IsWholeInt64(double value)
{
    // 2^63 is exact in a double; anything below it and at or above -2^63 fits.
    constexpr double Limit = 9223372036854775808.0;
    // The upper bound is exclusive because 2^63 itself is one past the largest int64. 3.0 passes,
    // 2.5 fails the trunc test.
    return std::isfinite(value) && std::trunc(value) == value && value >= -Limit && value < Limit;
}
}  // namespace

JsonResult<JsonValue> Json::Parse(std::string_view text, const JsonReadOptions& options)
{
    // Tested first, before the quote conversion copies the text.
    if (text.size() > options.MaxBytes)
    {
        return JsonResult<JsonValue>::Failed("JSON text of " + std::to_string(text.size()) + " bytes is over the limit of " +
                                             std::to_string(options.MaxBytes));
    }
    std::string converted;
    if (options.AllowSingleQuotes)
    {
        // From here on text is a view into converted, which therefore lives outside this block
        // until parsing is done.
        converted = ConvertSingleQuotes(text);
        text = converted;
    }
    if (TrimSpace(text).empty())
        return JsonResult<JsonValue>::Nothing();
    // Runs after the conversion, since the scan knows only double quotes: brackets inside a
    // single-quoted string would otherwise be counted.
    if (NestsDeeperThan(text, options.MaxDepth))
        return JsonResult<JsonValue>::Failed("JSON text nests deeper than " + std::to_string(options.MaxDepth) + " levels");
    try
    {
        JsonValue value = JsonValue::parse(text.begin(), text.end());
        if (value.is_null())
            return JsonResult<JsonValue>::Nothing();
        return JsonResult<JsonValue>::Ok(std::move(value));
    }
    catch (const std::exception& e)
    {
        return JsonResult<JsonValue>::Failed(e.what());
    }
}

JsonResult<JsonValue> Json::ParseLenient(std::string_view text, JsonReadOptions options)
{
    options.AllowSingleQuotes = true;
    return Parse(text, options);
}

std::string Json::ConvertSingleQuotes(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 8);
    std::size_t i = 0;
    while (i < text.size())
    {
        // CopyQuotedString returns the index after the closing quote, so this loop sees only what
        // lies between strings and copies it as it stands.
        if (text[i] == '"' || text[i] == '\'')
            i = CopyQuotedString(text, i, out);
        else
            out += text[i++];
    }
    return out;
}

std::string Json::Write(const JsonValue& value)
{
    constexpr auto Replace = JsonValue::error_handler_t::replace;
    // The usual value is dumped directly; only one holding NaN or infinity pays for a deep copy,
    // as the caller's value must stay unchanged.
    if (!HasNonFinite(value))
        return value.dump(-1, ' ', false, Replace);
    JsonValue copy = value;
    ReplaceNonFinite(copy);
    return copy.dump(-1, ' ', false, Replace);
}

JsonValue Json::FromFloat(float value)
{
    const auto finite = static_cast<float>(ClampFinite(value, std::numeric_limits<float>::max()));
    char buffer[32];
    // Without a precision, to_chars gives the fewest digits that read back as the same float. A
    // plain cast of 0.1f to double would be written as 0.10000000149011612.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), finite);
    double shortest = finite;
    if (error == std::errc())
        std::from_chars(buffer, end, shortest);
    return shortest;
}

JsonValue Json::FromDouble(double value) { return ClampFinite(value, std::numeric_limits<double>::max()); }

std::optional<double> Json::ParseNumber(std::string_view text)
{
    text = NumberBody(text);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters, as in "12abc", and isfinite refuses "inf" and
    // "nan", which from_chars accepts.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::int64_t> Json::ParseInteger(std::string_view text)
{
    const std::string_view body = NumberBody(text);
    std::int64_t value = 0;
    // For "3e2" this stops after the 3, so the end test below fails and the double path gives 300.
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (!body.empty() && error == std::errc() && end == body.data() + body.size())
        return value;
    // Digits that overflow int64 must not come back through the double path as a rounded value.
    if (error == std::errc::result_out_of_range)
        return std::nullopt;
    const std::optional<double> number = ParseNumber(body);
    if (!number.has_value() || !IsWholeInt64(*number))
        return std::nullopt;
    return static_cast<std::int64_t>(*number);
}

std::optional<double> Json::ReadNumber(const JsonValue& value)
{
    // A JSON boolean is not a number here, so true gives no value rather than 1.
    if (value.is_number())
        return value.get<double>();
    if (value.is_string())
        return ParseNumber(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<float> Json::ReadFloat(const JsonValue& value)
{
    const std::optional<double> number = ReadNumber(value);
    if (!number.has_value())
        return std::nullopt;
    // 1e39 saturates to the largest float, while the text "1e400" is already refused by
    // ParseNumber and gives no value.
    constexpr double Largest = std::numeric_limits<float>::max();
    // Also catches the shortest text of the largest float, which as a double lies just above it.
    if (*number > Largest)
        return std::numeric_limits<float>::max();
    if (*number < -Largest)
        return -std::numeric_limits<float>::max();
    return static_cast<float>(*number);
}

std::optional<std::int64_t> Json::ReadInt64(const JsonValue& value)
{
    // Must come before the integer test, which is also true for unsigned values: there, one above
    // the int64 maximum would turn negative instead of being refused.
    if (value.is_number_unsigned())
    {
        const auto unsignedValue = value.get<std::uint64_t>();
        if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return std::nullopt;
        return static_cast<std::int64_t>(unsignedValue);
    }
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_number_float())
    {
        const auto number = value.get<double>();
        if (!IsWholeInt64(number))
            return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    if (value.is_string())
        return ParseInteger(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<std::int32_t> Json::ReadInt32(const JsonValue& value)
{
    const std::optional<std::int64_t> number = ReadInt64(value);
    // Compares by value before the cast, so 3000000000 gives no value instead of wrapping to a
    // negative number.
    if (!number.has_value() || !std::in_range<std::int32_t>(*number))
        return std::nullopt;
    return static_cast<std::int32_t>(*number);
}

}  // namespace Platform
