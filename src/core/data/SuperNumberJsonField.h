#pragma once

#include "src/core/numbers/SuperNumber.h"

#include "platform/storage/JsonField.h"

#include <string>

namespace Platform
{

// How a SuperNumber sits inside a saved record: the object of its three fields,
// {"Value":1.5,"Notation":0,"notationInt":1}. Reading is done by the number's own reader, so a field the
// text leaves out keeps what the number held and an infinite mantissa survives the round trip.
template <>
struct JsonField<Game::Utils::SuperNumber>
{
    static JsonValue Write(const Game::Utils::SuperNumber& number)
    {
        JsonValue json = number;
        // The mantissa came from a float: write its shortest text ("0.1", not 0.10000000149011612).
        json["Value"] = Json::FromFloat(static_cast<float>(json["Value"].get<double>()));
        return json;
    }
    static bool Read(const JsonValue& json, Game::Utils::SuperNumber& number, std::string& error)
    {
        if (json.is_null())
        {
            number = Game::Utils::SuperNumber{};
            return true;
        }
        if (!json.is_object())
        {
            error = "expected an object";
            return false;
        }
        json.get_to(number);
        return true;
    }
};

}  // namespace Platform
