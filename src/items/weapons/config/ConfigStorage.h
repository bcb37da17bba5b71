#pragma once

#include "src/items/weapons/config/IConfigSource.h"

#include "platform/storage/JsonRecord.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Game::Items::Weapon::Config
{

/// Nested rule texts parsed once per distinct text. The bullet move systems read their text on every move
/// step, so a text already seen is a lookup that neither parses nor allocates; a text that does not read is
/// kept with the defaults it gave, so its error is logged once and not every frame.
template <Platform::JsonRecordType T>
class ConfigStorage final
{
public:
    explicit ConfigStorage(IConfigSource& source) : source(source) {}
    ConfigStorage(const ConfigStorage&) = delete;
    ConfigStorage& operator=(const ConfigStorage&) = delete;

    /// Valid for the storage's life; shared by every reader of that text, so readers never change it.
    const T& Get(std::string_view text)
    {
        const auto found = configs.find(text);
        if (found != configs.end())
            return found->second;
        return configs.emplace(std::string(text), source.template Get<T>(text)).first->second;
    }

private:
    IConfigSource& source;  // outlives the storage: both belong to the same weapon controller or bullet manager
    std::map<std::string, T, std::less<>> configs;  // node-based, so handed-out references stay valid
};

}  // namespace Game::Items::Weapon::Config
