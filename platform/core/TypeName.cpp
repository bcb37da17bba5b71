/*
 * Turns a runtime type into a readable dotted name plus its last segment. The first lookup of a
 * type demangles and rewrites the name, then cuts the short form from the full one; later lookups
 * return the stored pair. The references handed out point into a static map that is not erased
 * from, and map nodes do not move on insertion, so they stay valid as more types are added.
 */
#include "platform/core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <memory>

namespace Platform
{
namespace
{
struct Names
{
    std::string Full;
    std::string Short;
};

std::string Demangle(const char* mangled)
{
    int status = 0;
    // The demangler allocates with malloc, hence std::free as the deleter. If it fails, the
    // mangled name is used as it is.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(mangled);
}

// "(anonymous namespace)::" is noise in messages; "::" reads as "." like the game's other names.
std::string ToDotted(std::string name)
{
    const std::string anonymous = "(anonymous namespace)::";
    for (std::size_t at = name.find(anonymous); at != std::string::npos; at = name.find(anonymous))
        name.erase(at, anonymous.size());
    std::string dotted;
    dotted.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i)
    {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':')
        {
            dotted += '.';
            ++i;
        }
        else
        {
            dotted += name[i];
        }
    }
    return dotted;
}

// The last dotted segment outside template brackets: "A.B<C.D>" -> "B<C.D>".
std::string ShortName(const std::string& full)
{
    // Only a dot at depth 0 moves the start: "Game.List<Game.Ball>" ends with start 5 and gives
    // "List<Game.Ball>".
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < full.size(); ++i)
    {
        if (full[i] == '<')
            ++depth;
        else if (full[i] == '>')
            --depth;
        else if (full[i] == '.' && depth == 0)
            start = i + 1;
    }
    return full.substr(start);
}

const Names& Lookup(std::type_index type)
{
    // std::map keeps lookups stable and never shows an iteration order anywhere.
    static std::map<std::type_index, Names> cache;
    auto it = cache.find(type);
    if (it == cache.end())
    {
        std::string full = ToDotted(Demangle(type.name()));
        // Must be cut before full is moved into the map below.
        std::string shortName = ShortName(full);
        it = cache.emplace(type, Names{std::move(full), std::move(shortName)}).first;
    }
    return it->second;
}
}  // namespace

const std::string& TypeName::Full(std::type_index type) { return Lookup(type).Full; }
const std::string& TypeName::Short(std::type_index type) { return Lookup(type).Short; }

}  // namespace Platform
