#pragma once

#include "src/core/data/OldData.h"
#include "src/core/data/SavedData.h"

#include "platform/storage/Json.h"
#include "platform/storage/JsonRecord.h"
#include "platform/storage/KeyValueStore.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Game::Data
{

/// Reads and checks the legacy save's entries. Which records hold dates is fixed by their field types.
class OldDataLoader final
{
public:
    /// The entries of the earlier generation, in the order they are loaded.
    static constexpr std::array<std::string_view, 8> Keys = {"Cannons", "Themes",   "Gifts", "Missiles",
                                                             "Offline", "Settings", "Stats", "Upgrades"};

    explicit OldDataLoader(const Platform::KeyValueStore& store) : store(store) {}

    /// The eight entries in their fixed order; each one that fails is logged as a warning and left empty.
    OldData LoadAll() const;

    /// One entry, or std::runtime_error with the reason ("Old data key not found: Gifts").
    template <class T>
    T LoadData(const std::string& key) const
    {
        const SavedData envelope = ReadEnvelope(key);
        const std::optional<std::string> payload = envelope.GetDecodedData();
        if (!payload.has_value())
            throw std::runtime_error("Old data not readable: " + key + " (the data is not base64)");
        Platform::JsonResult<Platform::JsonValue> parsed = Platform::Json::Parse(*payload);
        if (!parsed.HasValue())
        {
            const std::string reason = parsed.IsAbsent() ? "empty" : parsed.Error;
            throw std::runtime_error("Old data not readable: " + key + " (" + reason + ")");
        }
        T record{};
        std::string error;
        if (!Platform::JsonRecord::Read(parsed.Value, record, error))
            throw std::runtime_error("Old data not readable: " + key + " (" + error + ")");
        return record;
    }

private:
    SavedData ReadEnvelope(const std::string& key) const;

    const Platform::KeyValueStore& store;  // the runtime's store, which outlives every import
};

}  // namespace Game::Data
