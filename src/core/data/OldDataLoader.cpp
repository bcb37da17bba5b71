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
    LoadInto(*this, "Cannons", old.Cannons);
    LoadInto(*this, "Themes", old.Themes);
    LoadInto(*this, "Gifts", old.Gifts);
    LoadInto(*this, "Missiles", old.Missiles);
    LoadInto(*this, "Offline", old.Offline);
    LoadInto(*this, "Settings", old.Settings);
    LoadInto(*this, "Stats", old.Stats);
    LoadInto(*this, "Upgrades", old.Upgrades);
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
    if (read.HasValue())
        envelope = read.Value;
    if (!envelope.IsValid())
        throw std::runtime_error("Old data not valid: " + key);
    return envelope;
}

}  // namespace Game::Data
