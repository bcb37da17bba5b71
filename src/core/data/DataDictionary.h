#pragma once

#include "src/frameworks/util/SerializableDictionary.h"

#include "platform/storage/JsonField.h"

#include <concepts>
#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace Game::Data
{

/// A saved dictionary: the pairs are the truth, saved as the parallel lists `keys` and `values`.
template <class TKey, class TValue>
class DataDictionary : public Utils::SerializableDictionary<TKey, TValue>
{
public:
    using KeyType = TKey;
    using ValueType = TValue;

    /// The stored value, or the value type's default; never adds the key.
    TValue Get(const TKey& key) const
    {
        const TValue* found = this->Find(key);
        return found != nullptr ? *found : TValue{};
    }
    /// Adds the key at the end, or overwrites its value in place (its position, and so the saved order, stays).
    void Set(const TKey& key, TValue value) { (*this)[key] = std::move(value); }
};

template <class T>
concept SavedDictionary = requires {
    typename T::KeyType;
    typename T::ValueType;
} && std::derived_from<T, Utils::SerializableDictionary<typename T::KeyType, typename T::ValueType>>;

}  // namespace Game::Data

namespace Platform
{

/// {"keys":[...],"values":[...]} in the dictionary's order. Reading rebuilds the pairs from the stored
/// lists alone (a list the text leaves out counts as empty), so the dictionary's constructor pairs are gone
/// whenever a text exists; lists that disagree in length, or a repeated key, fail the read.
template <Game::Data::SavedDictionary T>
struct JsonField<T>
{
    using Key = typename T::KeyType;
    using Value = typename T::ValueType;

    static JsonValue Write(const T& dictionary)
    {
        JsonValue keys = JsonValue::array();
        JsonValue values = JsonValue::array();
        for (const auto& [key, value] : dictionary)
        {
            keys.push_back(JsonField<Key>::Write(key));
            values.push_back(JsonField<Value>::Write(value));
        }
        JsonValue object = JsonValue::object();
        object["keys"] = std::move(keys);
        object["values"] = std::move(values);
        return object;
    }

    static bool Read(const JsonValue& json, T& dictionary, std::string& error)
    {
        if (!json.is_object())
        {
            error = "expected an object with \"keys\" and \"values\"";
            return false;
        }
        std::vector<Key> keys;
        std::vector<Value> values;
        if (!ReadList(json, "keys", keys, error) || !ReadList(json, "values", values, error))
            return false;
        dictionary.keys = std::move(keys);
        dictionary.values = std::move(values);
        try
        {
            dictionary.OnAfterRead();
        }
        catch (const std::exception& e)
        {
            error = e.what();
            dictionary.Clear();
            return false;
        }
        return true;
    }

private:
    template <class E>
    static bool ReadList(const JsonValue& json, const char* name, std::vector<E>& list, std::string& error)
    {
        const auto found = json.find(name);
        if (found == json.end())
            return true;
        if (JsonField<std::vector<E>>::Read(*found, list, error))
            return true;
        PrependJsonPath(error, std::string(".") + name);
        return false;
    }
};

}  // namespace Platform
