#pragma once

#include "platform/core/DateTime.h"
#include "platform/storage/JsonField.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Game::Data
{

/// A date as the earlier generation of the game saved it: {"y":2021,"m":3,"d":14,"hh":9,"mm":5,"ss":0},
/// each value a number or a numeric text, read as a calendar reading without zone.
struct OldDateTime
{
    Platform::DateTime Value;
};

}  // namespace Game::Data

namespace Platform
{

/// Year, month and day must be there; a missing hour, minute or second counts as 0. A reading that is no
/// calendar date (month 13, 30 February) fails, and with it the entry that holds it.
template <>
struct JsonField<Game::Data::OldDateTime>
{
    static JsonValue Write(const Game::Data::OldDateTime& date)
    {
        JsonValue object = JsonValue::object();
        object["y"] = date.Value.Year();
        object["m"] = date.Value.Month();
        object["d"] = date.Value.Day();
        object["hh"] = date.Value.Hour();
        object["mm"] = date.Value.Minute();
        object["ss"] = date.Value.Second();
        return object;
    }

    static bool Read(const JsonValue& json, Game::Data::OldDateTime& date, std::string& error)
    {
        if (!json.is_object())
        {
            error = "expected a date object";
            return false;
        }
        int parts[6] = {0, 0, 0, 0, 0, 0};
        const char* const names[6] = {"y", "m", "d", "hh", "mm", "ss"};
        for (int i = 0; i < 6; ++i)
        {
            const auto found = json.find(names[i]);
            if (found == json.end())
            {
                if (i < 3)
                {
                    error = std::string("the date has no \"") + names[i] + "\"";
                    return false;
                }
                continue;
            }
            const std::optional<std::int32_t> number = Json::ReadInt32(*found);
            if (!number.has_value())
            {
                error = std::string("the date's \"") + names[i] + "\" is not a whole number";
                return false;
            }
            parts[i] = *number;
        }
        const std::optional<DateTime> reading =
            DateTime::FromParts(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
        if (!reading.has_value())
        {
            error = "not a calendar date";
            return false;
        }
        date.Value = *reading;
        return true;
    }
};

}  // namespace Platform
