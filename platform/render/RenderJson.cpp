/*
 * Turns single JSON values into floats, flags, texts, vectors and colours. The keyed readers look
 * their value up through Find, so a missing key, an explicit null or a parent that is not an
 * object all end in the caller's fallback, while a value of the wrong type goes to Fail and
 * throws. Vec2 and the array form of ColorValue share Floats, which checks the elements, and then
 * judge only how many there are.
 */
#include "platform/render/RenderJson.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Platform::RenderJson
{

namespace
{
// Marked noreturn so that ColorValue can end in a call to it without returning a colour.
[[noreturn]] void Fail(const char* key, const char* expected)
{
    throw std::invalid_argument(std::string("\"") + key + "\" must be " + expected);
}

const nlohmann::json* Find(const nlohmann::json& object, const char* key)
{
    if (!object.is_object())
        return nullptr;
    auto it = object.find(key);
    // The result points into `object`, so it is good only while that value lives and stays
    // unmodified.
    return it == object.end() || it->is_null() ? nullptr : &*it;
}
}  // namespace

float Float(const nlohmann::json& object, const char* key, float fallback)
{
    const nlohmann::json* value = Find(object, key);
    if (value == nullptr)
        return fallback;
    if (!value->is_number())
        Fail(key, "a number");
    return value->get<float>();
}

bool Bool(const nlohmann::json& object, const char* key, bool fallback)
{
    const nlohmann::json* value = Find(object, key);
    if (value == nullptr)
        return fallback;
    if (!value->is_boolean())
        Fail(key, "true or false");
    return value->get<bool>();
}

std::string String(const nlohmann::json& object, const char* key, const std::string& fallback)
{
    const nlohmann::json* value = Find(object, key);
    if (value == nullptr)
        return fallback;
    if (!value->is_string())
        Fail(key, "a text");
    return value->get<std::string>();
}

Vector2 Vec2(const nlohmann::json& object, const char* key, Vector2 fallback)
{
    const nlohmann::json* value = Find(object, key);
    if (value == nullptr)
        return fallback;
    // Floats accepts a bare number as a list of one, so a plain 5 gets this far and fails on the
    // count.
    const std::vector<float> numbers = Floats(*value, key);
    if (numbers.size() != 2)
        Fail(key, "[x, y]");
    return {numbers[0], numbers[1]};
}

Color ColorValue(const nlohmann::json& value, const char* key)
{
    if (value.is_string())
    {
        Color parsed;
        if (!Color::TryParseHex(value.get_ref<const std::string&>().c_str(), parsed))
            Fail(key, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        return parsed;
    }
    // Components are passed on without a range check. [1, 0, 0] becomes opaque red; two or five
    // numbers, or a bare one, fall through to the last Fail.
    const std::vector<float> numbers = Floats(value, key);
    if (numbers.size() == 3)
        return {numbers[0], numbers[1], numbers[2], 1.0f};
    if (numbers.size() == 4)
        return {numbers[0], numbers[1], numbers[2], numbers[3]};
    Fail(key, "a colour \"#RRGGBB\" or [r, g, b(, a)]");
}

Color ColorOf(const nlohmann::json& object, const char* key, Color fallback)
{
    const nlohmann::json* value = Find(object, key);
    return value == nullptr ? fallback : ColorValue(*value, key);
}

std::vector<float> Floats(const nlohmann::json& value, const char* key)
{
    if (value.is_number())
        return {value.get<float>()};
    if (!value.is_array())
        Fail(key, "a number or an array of numbers");
    std::vector<float> numbers;
    numbers.reserve(value.size());
    for (const nlohmann::json& item : value)
    {
        if (!item.is_number())
            Fail(key, "an array of numbers");
        numbers.push_back(item.get<float>());
    }
    return numbers;
}

}  // namespace Platform::RenderJson
