#pragma once

#include "platform/core/TypeName.h"
#include "platform/storage/Json.h"
#include "platform/storage/JsonRecord.h"

#include <string>
#include <string_view>

namespace Game::Items::Weapon::Config
{

/// Reads the nested rule texts of the weapon and bullet tables ("{'I':3,'D':5.0}") into their records.
/// A source only decides how a text becomes JSON; turning it into a record is the same for every source.
class IConfigSource
{
public:
    virtual ~IConfigSource() = default;

    /// The record of type T: its constructor values with the text's keys over them. An empty text gives
    /// the constructor values. A text that cannot be read is logged and also gives the constructor values,
    /// so a bad remote value costs the weapon its tuning, never the game.
    template <Platform::JsonRecordType T>
    T Get(std::string_view text)
    {
        T record{};
        Platform::JsonResult<Platform::JsonValue> parsed = Parse(text);
        if (parsed.IsAbsent())
            return record;
        std::string error = std::move(parsed.Error);
        if (parsed.HasValue() && Platform::JsonRecord::Read(parsed.Value, record, error))
            return record;
        LogReadError(Platform::TypeName::Short<T>(), text, error);
        return T{};
    }

protected:
    IConfigSource() = default;
    IConfigSource(const IConfigSource&) = default;
    IConfigSource& operator=(const IConfigSource&) = default;

    /// The text as JSON; absent for a blank text or null.
    virtual Platform::JsonResult<Platform::JsonValue> Parse(std::string_view text) = 0;

private:
    static void LogReadError(std::string_view recordName, std::string_view text, std::string_view error);
};

}  // namespace Game::Items::Weapon::Config
