#include "platform/tween/TweenId.h"

#include "platform/core/Object.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace Platform
{
namespace
{
std::uint64_t InternName(std::string_view name)
{
    // Grows only; the index of a name is its id for the rest of the process, whatever manager runs.
    static std::map<std::string, std::uint64_t, std::less<>> names;
    if (auto found = names.find(name); found != names.end())
        return found->second;
    const std::uint64_t id = names.size() + 1;
    names.emplace(std::string(name), id);
    return id;
}
}  // namespace

TweenId::TweenId(int number) : m_kind(Kind::Number), m_value(static_cast<std::uint64_t>(static_cast<std::int64_t>(number))) {}

TweenId::TweenId(std::string_view name) : m_kind(Kind::Name), m_value(InternName(name)) {}

TweenId::TweenId(const Object& owner) : m_kind(Kind::Object), m_value(owner.GetInstanceId()) {}

TweenId::TweenId(const Object* owner)
{
    if (owner != nullptr)
    {
        m_kind = Kind::Object;
        m_value = owner->GetInstanceId();
    }
}

}  // namespace Platform
