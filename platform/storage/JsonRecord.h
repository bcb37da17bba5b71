#pragma once

#include "platform/storage/JsonField.h"
#include "platform/storage/JsonShortKey.h"

#include <exception>

namespace Platform
{

/// Visits a record's fields to write them, in declaration order.
class JsonRecordWriter final
{
public:
    explicit JsonRecordWriter(JsonValue& object) : m_object(object) {}

    template <class F>
    void operator()(const char* name, const F& field)
    {
        m_object[name] = JsonField<F>::Write(field);
    }
    template <class F>
    void operator()(const char*, const F& field, JsonShortKey key)
    {
        m_object[key.Key()] = JsonField<F>::Write(field);
    }

private:
    JsonValue& m_object;
};

/// Visits a record's fields to read them: a missing key keeps the field's current value, and keys that
/// name no field are never looked at. Stops at the first field that does not read.
class JsonRecordReader final
{
public:
    explicit JsonRecordReader(const JsonValue& object) : m_object(object) {}

    template <class F>
    void operator()(const char* name, F& field)
    {
        Read(name, field);
    }
    template <class F>
    void operator()(const char*, F& field, JsonShortKey key)
    {
        Read(key.Key(), field);
    }

    bool Failed() const { return m_failed; }
    std::string& Error() { return m_error; }

private:
    template <class F>
    void Read(const char* key, F& field)
    {
        if (m_failed)
            return;
        const auto found = m_object.find(key);
        if (found == m_object.end())
            return;
        if (!JsonField<F>::Read(*found, field, m_error))
        {
            m_failed = true;
            PrependJsonPath(m_error, std::string(".") + key);
        }
    }

    const JsonValue& m_object;
    std::string m_error;
    bool m_failed = false;
};

/// A record declares its fields once, for both directions, as a static member:
///   template <class Self, class Visit>
///   static void Fields(Self& self, Visit& visit)
///   {
///       visit("Level", self.Level);
///       visit("OfflineMaxMinutes", self.OfflineMaxMinutes, "A");  // stored under the short key "A"
///   }
/// Self is the record or the const record, so one declaration serves the writer and the reader.
template <class T>
concept JsonRecordType = requires(T& record, const T& constRecord, JsonRecordWriter& writer, JsonRecordReader& reader) {
    T::Fields(constRecord, writer);
    T::Fields(record, reader);
};

/// Nested records are read over their current value: keys the text leaves out keep what the containing
/// record's constructor gave them. null resets the record to its type's defaults.
template <JsonRecordType T>
struct JsonField<T>
{
    static JsonValue Write(const T& record)
    {
        JsonValue object = JsonValue::object();
        JsonRecordWriter writer(object);
        T::Fields(record, writer);
        return object;
    }
    static bool Read(const JsonValue& json, T& record, std::string& error)
    {
        if (json.is_null())
        {
            record = T{};
            return true;
        }
        if (!json.is_object())
        {
            error = "expected an object";
            return false;
        }
        JsonRecordReader reader(json);
        T::Fields(record, reader);
        if (!reader.Failed())
            return true;
        error = std::move(reader.Error());
        return false;
    }
};

/// Writing and reading whole records (or lists of them) through their field declarations.
class JsonRecord final
{
public:
    template <class T>
    static JsonValue Write(const T& value)
    {
        return JsonField<T>::Write(value);
    }
    /// Compact JSON text, as saved and as sent in web requests.
    template <class T>
    static std::string ToText(const T& value)
    {
        return Json::Write(Write(value));
    }

    /// All or nothing: on failure `value` is left as it was and `error` says which field failed
    /// ("Tiers[0].Delay: expected a number"). Never throws.
    template <class T>
    static bool Read(const JsonValue& json, T& value, std::string& error)
    {
        try
        {
            if constexpr (JsonRecordType<T>)
            {
                if (!json.is_object())
                {
                    error = "expected an object";
                    return false;
                }
            }
            T read = value;
            if (!JsonField<T>::Read(json, read, error))
            {
                if (!error.empty() && error.front() == '.')
                    error.erase(0, 1);
                return false;
            }
            value = std::move(read);
            return true;
        }
        catch (const std::exception& e)
        {
            error = e.what();
            return false;
        }
    }

    /// A new T from its constructor values with the text's fields over them. Blank text and null are absent.
    template <class T>
    static JsonResult<T> FromText(std::string_view text, const JsonReadOptions& options = {})
    {
        JsonResult<JsonValue> parsed = Json::Parse(text, options);
        if (!parsed.HasValue())
            return parsed.IsAbsent() ? JsonResult<T>::Nothing() : JsonResult<T>::Failed(std::move(parsed.Error));
        T value{};
        std::string error;
        if (!Read(parsed.Value, value, error))
            return JsonResult<T>::Failed(std::move(error));
        return JsonResult<T>::Ok(std::move(value));
    }
};

}  // namespace Platform
