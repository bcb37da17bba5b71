/*
 * Turns the old save's stored texts into typed records, one key at a time. LoadAll passes each key
 * through LoadInto to LoadData, which has ReadEnvelope fetch and check the envelope before it
 * decodes and parses the payload. Failures travel up as exceptions and stop at LoadInto, so one
 * damaged entry does not keep the later ones from loading.
 */
#include "src/core/data/OldDataLoader.h"

#include "platform/core/Log.h"

#include <exception>
#include <optional>

namespace Game::Data
{

namespace
{

template <class T>
void LoadInto(const OldDataLoader& loader, const std::string& key, std::optional<T>& field)
{
    try
    {
        // Assigned only after LoadData returns, so a throw leaves the field as it was.
        field = loader.LoadData<T>(key);
    }
    catch (const std::exception& e)
    {
        Platform::Log::Warning(e.what());
    }
}

}  // namespace

OldData OldDataLoader::LoadAll() const
{
    OldData old;
    // Each index ties a field to its position in Keys, so the two orders must change together.
    LoadInto(*this, std::string(Keys[0]), old.Cannons);
    LoadInto(*this, std::string(Keys[1]), old.Themes);
    LoadInto(*this, std::string(Keys[2]), old.Gifts);
    LoadInto(*this, std::string(Keys[3]), old.Missiles);
    LoadInto(*this, std::string(Keys[4]), old.Offline);
    LoadInto(*this, std::string(Keys[5]), old.Settings);
    LoadInto(*this, std::string(Keys[6]), old.Stats);
    LoadInto(*this, std::string(Keys[7]), old.Upgrades);
    return old;
}

SavedData OldDataLoader::ReadEnvelope(const std::string& key) const
{
    const std::string text = store.GetString(key);
    if (text.empty())
        throw std::runtime_error("Old data key not found: " + key);
    SavedData envelope;
    const Platform::JsonResult<SavedData> read = Platform::JsonRecord::FromText<SavedData>(text);
    if (read.IsError())
        throw std::runtime_error("Old data not readable: " + key + " (" + read.Error + ")");
    // With neither value nor error, both strings stay empty, and an empty check cannot equal the
    // 64 digits of CreateCheck, so the test below throws.
    if (read.HasValue())
        envelope = read.Value;
    if (!envelope.IsValid())
        throw std::runtime_error("Old data not valid: " + key);
    return envelope;
}

}  // namespace Game::Data
