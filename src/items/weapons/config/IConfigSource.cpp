#include "src/items/weapons/config/IConfigSource.h"

#include "platform/core/Log.h"

#include <cstddef>

namespace Game::Items::Weapon::Config
{
namespace
{

// Enough to recognise the table entry; a refused text may be huge.
constexpr std::size_t MaxQuotedTextLength = 80;

std::string Excerpt(std::string_view text)
{
    if (text.size() <= MaxQuotedTextLength)
        return std::string(text);
    return std::string(text.substr(0, MaxQuotedTextLength)) + "...";
}

}  // namespace

void IConfigSource::LogReadError(std::string_view recordName, std::string_view text, std::string_view error)
{
    Platform::Log::Error("[ConfigSource] The " + std::string(recordName) + " text \"" + Excerpt(text) + "\" could not be read (" +
                         std::string(error) + "); its defaults are used");
}

}  // namespace Game::Items::Weapon::Config
