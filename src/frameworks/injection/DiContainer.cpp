/*
 * Keeps two tables of raw pointers by type, one for registrations without an id and one for those
 * under an id, and answers lookups from them. RegisterInstance and Unregister spread one record
 * over the object's class and its interfaces, so both need the same type and id. Inject hands an
 * InjectionFields to the object, whose DeclareInjections calls back into Get, TryGet or GetAll;
 * what an object requires must therefore be registered before it is injected. Types found to have
 * nothing to inject are remembered and skipped.
 */
#include "src/frameworks/injection/DiContainer.h"

#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/injection/InterfaceRegistry.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeName.h"

#include <algorithm>
#include <stdexcept>

namespace Kestrane::InjectionFramework
{
namespace
{
const std::string Tag = "[InjectionFramework] ";
}

// The container is its own first registration, so a class can ask for a DiContainer pointer like
// any other service.
DiContainer::DiContainer() { RegisterInstance(ContainerRegistry(*this)); }

std::string DiContainer::GetColoredText(std::string_view text, std::string_view color)
{
    std::string result = "<color=";
    result += color;
    result += ">";
    result += text;
    result += "</color>";
    return result;
}

// Ids are unique per type, and that includes each interface: two objects of different classes that
// share an interface cannot both be registered under the id "main", because the second Add for the
// interface throws.
void DiContainer::RegisterInstance(const ContainerRegistry& registry)
{
    Add(registry.Type, registry.Object, registry.Id);
    // Interfaces follow the registered class; a record whose type is not the object's own class (an
    // interface, say) is registered under that type alone.
    if (registry.Type != std::type_index(typeid(*registry.Object)))
        return;
    for (std::type_index contract : InterfaceRegistry::InterfacesOf(*registry.Object))
        Add(contract, registry.Object, registry.Id);
}

void DiContainer::Unregister(const ContainerRegistry& registry)
{
    Remove(registry.Type, registry.Object, registry.Id);
    if (registry.Type != std::type_index(typeid(*registry.Object)))
        return;
    for (std::type_index contract : InterfaceRegistry::InterfacesOf(*registry.Object))
        Remove(contract, registry.Object, registry.Id);
}

void DiContainer::Add(std::type_index type, Platform::Object* object, const std::optional<std::string>& id)
{
    // An empty id counts as no id, so a Binding whose Id was left blank registers its components
    // in the plain list.
    if (!id.has_value() || id->empty())
    {
        _map[type].push_back(object);
        return;
    }
    auto& table = _mapWithIds[type];
    for (const auto& [key, value] : table)
        if (key == *id)
            throw std::logic_error("An item with the same key has already been added. Key: " + *id);
    table.emplace_back(*id, object);
}

void DiContainer::Remove(std::type_index type, Platform::Object* object, const std::optional<std::string>& id)
{
    if (!id.has_value() || id->empty())
    {
        auto list = _map.find(type);
        if (list == _map.end())
            return;
        // Takes out one occurrence, the earliest. An object registered twice without id is still
        // found after one Unregister.
        auto first = std::find(list->second.begin(), list->second.end(), object);
        if (first != list->second.end())
            list->second.erase(first);
        if (list->second.empty())
            _map.erase(list);
        return;
    }
    auto table = _mapWithIds.find(type);
    if (table == _mapWithIds.end())
        return;
    // Add keeps ids unique within a table, so at most one entry goes.
    std::erase_if(table->second, [&](const auto& entry) { return entry.first == *id; });
    if (table->second.empty())
        _mapWithIds.erase(table);
}

void DiContainer::ThrowNotFound(std::type_index type) const
{
    throw std::logic_error(Tag + GetColoredText(Platform::TypeName::Short(type), "red") + " not found in DiContainer");
}

Platform::Object* DiContainer::Get(std::type_index type, const std::optional<std::string>& id)
{
    if (id.has_value() && !id->empty())
    {
        auto table = _mapWithIds.find(type);
        // Once the type has an id table, a miss names the id in its message. Registrations without
        // id are never used as a fallback for a lookup with one.
        if (table != _mapWithIds.end())
        {
            for (const auto& [key, value] : table->second)
                if (key == *id)
                    return value;
            throw std::logic_error(Tag + GetColoredText(Platform::TypeName::Short(type), "red") + " with id: " +
                                   GetColoredText(*id, "red") + " not found in DiContainer");
        }
        // An id asked of a type that has no id table at all fails like a lookup without id.
        ThrowNotFound(type);
    }
    auto list = _map.find(type);
    if (list == _map.end() || list->second.empty())
        ThrowNotFound(type);
    // Add appends, so the front is the earliest registration. With A then B registered, A is
    // returned; once A is unregistered, B is.
    return list->second.front();
}

Platform::Object* DiContainer::TryGet(std::type_index type, const std::optional<std::string>& id) const
{
    if (id.has_value() && !id->empty())
    {
        if (auto table = _mapWithIds.find(type); table != _mapWithIds.end())
        {
            for (const auto& [key, value] : table->second)
                if (key == *id)
                    return value;
        }
        return nullptr;
    }
    auto list = _map.find(type);
    return list == _map.end() || list->second.empty() ? nullptr : list->second.front();
}

// Plain registrations come first, then those under an id, each group in its own order: A without
// id, B under "x" and C without id, registered in that order, give A, C, B. The result is a copy,
// so later registrations do not disturb a caller that walks it.
std::vector<Platform::Object*> DiContainer::GetAll(std::type_index type)
{
    std::vector<Platform::Object*> result;
    if (auto list = _map.find(type); list != _map.end())
        result = list->second;
    if (auto table = _mapWithIds.find(type); table != _mapWithIds.end())
        for (const auto& entry : table->second)
            result.push_back(entry.second);
    if (result.empty())
        ThrowNotFound(type);
    return result;
}

std::vector<Platform::Object*> DiContainer::GetAllInstances() const
{
    std::vector<Platform::Object*> result;
    for (const auto& [type, list] : _map)
        result.insert(result.end(), list.begin(), list.end());
    for (const auto& [type, table] : _mapWithIds)
        for (const auto& entry : table)
            result.push_back(entry.second);
    // An object appears once for its class and again for each interface. Sorting by instance id
    // brings these repeats together, which std::unique needs, as it only drops neighbours.
    std::sort(result.begin(), result.end(),
              [](const Platform::Object* a, const Platform::Object* b) { return a->GetInstanceId() < b->GetInstanceId(); });
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

void DiContainer::Inject(Platform::Object* object)
{
    // Must come before the typeid below, which throws std::bad_typeid on a null pointer.
    if (object == nullptr)
        throw std::invalid_argument("Object reference not set to an instance of an object");
    const std::type_index type(typeid(*object));
    if (_reflectionCache.IsNotInjectable(type))
        return;
    auto* injectable = dynamic_cast<IInjectable*>(object);
    if (injectable == nullptr)
    {
        _reflectionCache.MarkNotInjectable(type);
        return;
    }
    InjectionFields fields(*this);
    try
    {
        injectable->DeclareInjections(fields);
    }
    catch (...)
    {
        // The log names the class being filled, which the exception from a failed lookup does not;
        // the same exception then goes on to the caller. Fields declared before the failing one
        // are already filled.
        Platform::Log::Error(Tag + "Injection error in " + GetColoredText(Platform::TypeName::Short(type), "orange"));
        throw;
    }
    // The verdict holds for the whole class, not this object: later instances are skipped without
    // a call to DeclareInjections. What a class declares must therefore not depend on the state of
    // an instance.
    if (fields.Count() == 0)
        _reflectionCache.MarkNotInjectable(type);
}

void DiContainer::InjectAllComponentsOn(Platform::SceneObject& root)
{
    // The list is kept: pools inject every object they hand out. It is taken out while in use, so an
    // injection that injects another object this way gets a list of its own.
    std::vector<Platform::Component*> components = std::move(_componentScratch);
    // A moved-from vector is valid but its content is unspecified, so it is cleared before use. If
    // an injection throws, the list is not put back and the next call simply grows a new one.
    components.clear();
    root.GetComponentsInChildren(components, true);
    for (Platform::Component* component : components)
        Inject(component);
    _componentScratch = std::move(components);
}

}  // namespace Kestrane::InjectionFramework
