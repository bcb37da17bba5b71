#pragma once

#include "platform/storage/Json.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Platform
{

/// How one field type is written and read. Specialise it for a type with a saved form of its own
/// (a dictionary kept as "keys" and "values" lists, a number kept as its parts):
///   static JsonValue Write(const T& value);
///   static bool Read(const JsonValue& json, T& value, std::string& error);
/// Read reports a mismatch through `error` and returns false; it may also throw, and the record
/// reader turns the exception into an error value. `value` holds the current value on entry.
template <class T>
struct JsonField;

/// Puts a location in front of an error found further in: "Tiers" + "[0].Speed: ..." gives "Tiers[0].Speed: ...".
inline void PrependJsonPath(std::string& error, std::string_view segment)
{
    if (error.empty())
        error = "invalid value";
    const bool hasPath = error.front() == '.' || error.front() == '[';
    error.insert(0, hasPath ? std::string(segment) : std::string(segment) + ": ");
}

template <>
struct JsonField<bool>
{
    static JsonValue Write(bool value) { return value; }
    static bool Read(const JsonValue& json, bool& value, std::string& error)
    {
        if (!json.is_boolean())
        {
            error = "expected true or false";
            return false;
        }
        value = json.get<bool>();
        return true;
    }
};

template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct JsonField<T>
{
    static JsonValue Write(T value)
    {
        if constexpr (std::is_signed_v<T>)
            return static_cast<std::int64_t>(value);
        else
            return static_cast<std::uint64_t>(value);
    }
    static bool Read(const JsonValue& json, T& value, std::string& error)
    {
        const std::optional<std::int64_t> number = Json::ReadInt64(json);
        if (!number.has_value() || !std::in_range<T>(*number))
        {
            error = "expected a whole number in range";
            return false;
        }
        value = static_cast<T>(*number);
        return true;
    }
};

template <class T>
    requires(std::is_same_v<T, float> || std::is_same_v<T, double>)
struct JsonField<T>
{
    static JsonValue Write(T value)
    {
        if constexpr (std::is_same_v<T, float>)
            return Json::FromFloat(value);
        else
            return Json::FromDouble(value);
    }
    static bool Read(const JsonValue& json, T& value, std::string& error)
    {
        std::optional<T> number;
        if constexpr (std::is_same_v<T, float>)
            number = Json::ReadFloat(json);
        else
            number = Json::ReadNumber(json);
        if (!number.has_value())
        {
            error = "expected a number";
            return false;
        }
        value = *number;
        return true;
    }
};

/// Enumerations are stored as their integers; a number without a named value is kept as it is.
template <class T>
    requires std::is_enum_v<T>
struct JsonField<T>
{
    using Underlying = std::underlying_type_t<T>;
    static JsonValue Write(T value) { return JsonField<Underlying>::Write(static_cast<Underlying>(value)); }
    static bool Read(const JsonValue& json, T& value, std::string& error)
    {
        Underlying number{};
        if (!JsonField<Underlying>::Read(json, number, error))
            return false;
        value = static_cast<T>(number);
        return true;
    }
};

/// null reads as the empty text: the saved form has no separate "no text".
template <>
struct JsonField<std::string>
{
    static JsonValue Write(const std::string& value) { return value; }
    static bool Read(const JsonValue& json, std::string& value, std::string& error)
    {
        if (json.is_null())
            value.clear();
        else if (json.is_string())
            value = json.get<std::string>();
        else
        {
            error = "expected a text";
            return false;
        }
        return true;
    }
};

/// Replaced whole: every element starts from its type's defaults, and null reads as empty.
template <class T>
struct JsonField<std::vector<T>>
{
    static JsonValue Write(const std::vector<T>& values)
    {
        JsonValue array = JsonValue::array();
        for (const auto& element : values)
            array.push_back(JsonField<T>::Write(element));
        return array;
    }
    static bool Read(const JsonValue& json, std::vector<T>& values, std::string& error)
    {
        if (json.is_null())
        {
            values.clear();
            return true;
        }
        if (!json.is_array())
        {
            error = "expected an array";
            return false;
        }
        std::vector<T> read;
        read.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i)
        {
            T element{};
            if (!JsonField<T>::Read(json[i], element, error))
            {
                PrependJsonPath(error, "[" + std::to_string(i) + "]");
                return false;
            }
            read.push_back(std::move(element));
        }
        values = std::move(read);
        return true;
    }
};

/// "None" is null. A value that is present is read over the current one, as a nested record is.
template <class T>
struct JsonField<std::optional<T>>
{
    static JsonValue Write(const std::optional<T>& value)
    {
        return value.has_value() ? JsonField<T>::Write(*value) : JsonValue(nullptr);
    }
    static bool Read(const JsonValue& json, std::optional<T>& value, std::string& error)
    {
        if (json.is_null())
        {
            value.reset();
            return true;
        }
        T read = value.has_value() ? *value : T{};
        if (!JsonField<T>::Read(json, read, error))
            return false;
        value = std::move(read);
        return true;
    }
};

}  // namespace Platform
