#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Game::Utils
{

/// A dictionary that is saved as two parallel lists, `keys[i]` belonging to `values[i]`. The pairs are
/// the truth; the lists are filled only around a write and a read. Pairs keep their insertion order
/// (a removal closes the gap), so the saved text is the same in every run. Saved dictionaries are small,
/// so lookup is a linear scan.
template <class TKey, class TValue>
class SerializableDictionary
{
public:
    using Entry = std::pair<TKey, TValue>;

    std::vector<TKey> keys;
    std::vector<TValue> values;

    std::size_t Count() const { return m_entries.size(); }
    bool ContainsKey(const TKey& key) const { return Find(key) != nullptr; }

    const TValue* Find(const TKey& key) const
    {
        const auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.first == key; });
        return it == m_entries.end() ? nullptr : &it->second;
    }
    TValue* Find(const TKey& key) { return const_cast<TValue*>(std::as_const(*this).Find(key)); }

    /// Throws std::invalid_argument when the key is already present.
    void Add(const TKey& key, TValue value)
    {
        if (ContainsKey(key))
            throw std::invalid_argument(DuplicateKeyMessage(key));
        m_entries.emplace_back(key, std::move(value));
    }

    /// The value of the key, added as TValue{} when absent.
    TValue& operator[](const TKey& key)
    {
        if (TValue* found = Find(key))
            return *found;
        return m_entries.emplace_back(key, TValue{}).second;
    }

    bool Remove(const TKey& key)
    {
        const auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.first == key; });
        if (it == m_entries.end())
            return false;
        m_entries.erase(it);
        return true;
    }

    void Clear() { m_entries.clear(); }

    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

    /// Copies the pairs into `keys` and `values`, in the dictionary's order.
    void OnBeforeWrite()
    {
        keys.clear();
        values.clear();
        keys.reserve(m_entries.size());
        values.reserve(m_entries.size());
        for (const Entry& entry : m_entries)
        {
            keys.push_back(entry.first);
            values.push_back(entry.second);
        }
    }

    /// Rebuilds the pairs from `keys` and `values`. Throws std::runtime_error when the lists disagree in
    /// length or a key repeats; the reader of the saved record decides what happens then.
    void OnAfterRead()
    {
        m_entries.clear();
        if (keys.size() != values.size())
        {
            throw std::runtime_error("there are " + IntegerText(keys.size()) + " keys and " + IntegerText(values.size())
                                     + " values after deserialization. Make sure that both key and value types are serializable.");
        }
        m_entries.reserve(keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i)
        {
            if (ContainsKey(keys[i]))
                throw std::runtime_error(DuplicateKeyMessage(keys[i]));
            m_entries.emplace_back(keys[i], values[i]);
        }
    }

private:
    static std::string DuplicateKeyMessage(const TKey& key)
    {
        std::string message = "An item with the same key has already been added.";
        if constexpr (std::is_integral_v<TKey> || std::is_enum_v<TKey>)
            message += " Key: " + IntegerText(static_cast<long long>(key));
        return message;
    }

    template <class TInteger>
    static std::string IntegerText(TInteger value)
    {
        std::array<char, 24> digits{};
        const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
        return std::string(digits.data(), result.ptr);
    }

    std::vector<Entry> m_entries;
};

/// Saved as {"keys":[...],"values":[...]}; enumerations as their integers.
template <class BasicJsonType, class TKey, class TValue>
void to_json(BasicJsonType& json, const SerializableDictionary<TKey, TValue>& dictionary)
{
    BasicJsonType keys = BasicJsonType::array();
    BasicJsonType values = BasicJsonType::array();
    for (const auto& [key, value] : dictionary)
    {
        keys.push_back(key);
        values.push_back(value);
    }
    json = BasicJsonType::object();
    json["keys"] = std::move(keys);
    json["values"] = std::move(values);
}

/// A missing list reads as empty; the pairs come from the stored lists alone.
template <class BasicJsonType, class TKey, class TValue>
void from_json(const BasicJsonType& json, SerializableDictionary<TKey, TValue>& dictionary)
{
    if (!json.is_object())
        throw std::runtime_error("A saved dictionary must be a JSON object with \"keys\" and \"values\".");
    dictionary.keys.clear();
    dictionary.values.clear();
    if (const auto it = json.find("keys"); it != json.end())
        it->get_to(dictionary.keys);
    if (const auto it = json.find("values"); it != json.end())
        it->get_to(dictionary.values);
    dictionary.OnAfterRead();
}

}  // namespace Game::Utils
