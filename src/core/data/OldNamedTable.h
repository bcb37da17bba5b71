/*
 * Holds a JSON object as a list of name and value pairs and converts it in both directions,
 * leaving each value to JsonField<T>. Find scans that list in order, and Read fills a separate
 * table before it touches the caller's.
 */
#pragma once

#include "platform/storage/JsonField.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Game::Data
{

/// A JSON object from names to values, as the earlier generation of the game saved its tables
/// ({"FreeChest":{...}}); entries keep the text's order.
template <class T>
struct OldNamedTable
{
    std::vector<std::pair<std::string, T>> Entries;

    // The pointer leads into Entries, so adding entries or reading the table again can leave it
    // dangling; an unknown name gives null.
    const T* Find(std::string_view name) const
    {
        for (const auto& [entryName, value] : Entries)
        {
            if (entryName == name)
                return &value;
        }
        return nullptr;
    }
};

}  // namespace Game::Data

namespace Platform
{

template <class T>
struct JsonField<Game::Data::OldNamedTable<T>>
{
    static JsonValue Write(const Game::Data::OldNamedTable<T>& table)
    {
        JsonValue object = JsonValue::object();
        // Assigning by name means that of two entries with the same name the later is written,
        // while Find returns the earlier.
        for (const auto& [name, value] : table.Entries)
            object[name] = JsonField<T>::Write(value);
        return object;
    }

    static bool Read(const JsonValue& json, Game::Data::OldNamedTable<T>& table, std::string& error)
    {
        // A JSON null counts as an empty table, not an error, and drops what the table held.
        if (json.is_null())
        {
            table.Entries.clear();
            return true;
        }
        if (!json.is_object())
        {
            error = "expected an object";
            return false;
        }
        Game::Data::OldNamedTable<T> read;
        for (const auto& [name, value] : json.items())
        {
            T element{};
            if (!JsonField<T>::Read(value, element, error))
            {
                // Puts the entry's name before the inner error, so nested tables build the path
                // from the inside out.
                PrependJsonPath(error, "." + name);
                return false;
            }
            read.Entries.emplace_back(name, std::move(element));
        }
        // Replaced only once every element has been read; a failure above leaves the caller's
        // table unchanged.
        table = std::move(read);
        return true;
    }
};

}  // namespace Platform
