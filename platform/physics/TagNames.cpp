#include "platform/physics/TagNames.h"

#include <functional>
#include <set>
#include <string>

namespace Platform
{

std::string_view TagNames::Intern(std::string_view tag)
{
    if (tag.empty())
        return {};
    // Nodes of a set never move, so the views stay valid as more tags arrive; never destroyed, so no
    // static destructor can pull a tag from under a late reader.
    static auto* const tags = new std::set<std::string, std::less<>>();
    auto found = tags->find(tag);
    if (found == tags->end())
        found = tags->emplace(tag).first;
    return *found;
}

}  // namespace Platform
