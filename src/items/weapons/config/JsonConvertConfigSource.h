#pragma once

#include "src/items/weapons/config/IConfigSource.h"

#include <cstddef>

namespace Game::Items::Weapon::Config
{

/// The config source of the game: the platform's JSON reader, taking single as well as double quotes.
class JsonConvertConfigSource final : public IConfigSource
{
public:
    // A rule text is a handful of keys, at most a list deep. Anything far beyond that is a broken or
    // hostile remote value, refused before it is parsed (and before a storage keeps it for the run).
    static constexpr std::size_t MaxTextBytes = 16 * 1024;
    static constexpr int MaxTextDepth = 8;

protected:
    Platform::JsonResult<Platform::JsonValue> Parse(std::string_view text) override;
};

}  // namespace Game::Items::Weapon::Config
