/*
 * Collects the declared interfaces and works out, by testing a live object against each, which
 * ones its class implements.
 */
#include "src/frameworks/injection/InterfaceRegistry.h"

#include <map>

namespace Kestrane::InjectionFramework
{

std::vector<InterfaceRegistry::Entry>& InterfaceRegistry::Entries()
{
    // A function-local static exists from its first use, so interfaces can declare themselves
    // during static initialisation in any order.
    static std::vector<Entry> entries;
    return entries;
}

const std::vector<std::type_index>& InterfaceRegistry::InterfacesOf(const Platform::Object& object)
{
    // An answer is never recomputed, so interfaces must be declared before a class is first asked
    // about. Map nodes stay put, which keeps returned references valid.
    static std::map<std::type_index, std::vector<std::type_index>> cache;
    const std::type_index concrete(typeid(object));
    auto it = cache.find(concrete);
    if (it != cache.end())
        return it->second;
    std::vector<std::type_index> interfaces;
    for (const Entry& entry : Entries())
        if (entry.Type != concrete && entry.IsImplementedBy(object))
            interfaces.push_back(entry.Type);
    return cache.emplace(concrete, std::move(interfaces)).first->second;
}

bool InterfaceRegistry::IsInterface(std::type_index type)
{
    for (const Entry& entry : Entries())
        if (entry.Type == type)
            return true;
    return false;
}

}  // namespace Kestrane::InjectionFramework
