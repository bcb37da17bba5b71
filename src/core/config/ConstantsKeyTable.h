#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace Game::Config::Constants
{

/// A fixed lookup table of constants, written once in code and searched in order (a handful of entries).
template <class TKey, class TValue, std::size_t N>
struct KeyTable
{
    struct Entry
    {
        TKey Key;
        TValue Value;
    };

    std::array<Entry, N> Entries;

    /// Null when the table has no entry for the key.
    constexpr const TValue* Find(TKey key) const
    {
        for (const Entry& entry : Entries)
        {
            if (entry.Key == key)
                return &entry.Value;
        }
        return nullptr;
    }
    constexpr bool Contains(TKey key) const { return Find(key) != nullptr; }
    /// Asking for a key the table does not hold is a programming mistake.
    constexpr const TValue& At(TKey key) const
    {
        if (const TValue* value = Find(key))
            return *value;
        throw std::out_of_range("No constant for key " + std::to_string(static_cast<long long>(key)));
    }
    static constexpr std::size_t Count() { return N; }
};

}  // namespace Game::Config::Constants
