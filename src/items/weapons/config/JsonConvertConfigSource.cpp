/*
 * Parses a rule text leniently within the size and depth limits; the inherited Get calls it and
 * fills the record.
 */
#include "src/items/weapons/config/JsonConvertConfigSource.h"

namespace Game::Items::Weapon::Config
{

Platform::JsonResult<Platform::JsonValue> JsonConvertConfigSource::Parse(std::string_view text)
{
    Platform::JsonReadOptions options;
    options.MaxBytes = MaxTextBytes;
    options.MaxDepth = MaxTextDepth;
    return Platform::Json::ParseLenient(text, options);
}

}  // namespace Game::Items::Weapon::Config
