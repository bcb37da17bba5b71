#pragma once

#include "src/frameworks/injection/ContainerRegistry.h"
#include "src/frameworks/injection/ReflectionCache.h"

#include "platform/core/Object.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Platform
{
class Component;
class SceneObject;
}

namespace Kestrane::InjectionFramework
{

/// The one service registry. An object is registered under its class and every interface it implements;
/// a lookup without id returns the earliest registration still present, `GetAll` lists registrations in
/// order. The container never owns what it holds: whoever created an object keeps it alive while it is
/// registered. Every failure is a programming mistake and throws.
class DiContainer final : public Platform::Object
{
public:
    DiContainer();

    void RegisterInstance(const ContainerRegistry& registry);
    void Unregister(const ContainerRegistry& registry);

    template <class T>
    T& Get(const std::optional<std::string>& id = std::nullopt)
    {
        return *dynamic_cast<T*>(Get(std::type_index(typeid(T)), id));
    }
    /// The registration Get<T> would return, or null where there is none (never throws).
    template <class T>
    T* TryGet(const std::optional<std::string>& id = std::nullopt)
    {
        return dynamic_cast<T*>(TryGet(std::type_index(typeid(T)), id));
    }
    template <class T>
    std::vector<T*> GetAll()
    {
        std::vector<Platform::Object*> objects = GetAll(std::type_index(typeid(T)));
        std::vector<T*> result;
        result.reserve(objects.size());
        for (Platform::Object* object : objects)
            result.push_back(dynamic_cast<T*>(object));
        return result;
    }
    /// Every distinct registered object, in creation order.
    std::vector<Platform::Object*> GetAllInstances() const;

    void Inject(Platform::Object* object);
    /// Injects every component of the object and its descendants, inactive ones included; no `Init`.
    void InjectAllComponentsOn(Platform::SceneObject& root);

    /// Makes, registers and injects a new T; the caller owns it. `Init` is not called.
    template <class T>
    std::unique_ptr<T> CreateFromNew(std::optional<std::string> id = std::nullopt)
    {
        auto created = std::make_unique<T>();
        RegisterInstance(ContainerRegistry(*created, std::move(id)));
        Inject(created.get());
        return created;
    }
    /// Adds, registers and injects a new T component on `root`. `Init` is not called.
    template <class T>
    T& CreateFromNewComponent(Platform::SceneObject& root, std::optional<std::string> id = std::nullopt);

    /// "<color=NAME>TEXT</color>": the log console's rich-text colour tags.
    static std::string GetColoredText(std::string_view text, std::string_view color);

private:
    friend class InjectionFields;

    Platform::Object* Get(std::type_index type, const std::optional<std::string>& id);
    Platform::Object* TryGet(std::type_index type, const std::optional<std::string>& id) const;
    std::vector<Platform::Object*> GetAll(std::type_index type);
    void Add(std::type_index type, Platform::Object* object, const std::optional<std::string>& id);
    void Remove(std::type_index type, Platform::Object* object, const std::optional<std::string>& id);
    [[noreturn]] void ThrowNotFound(std::type_index type) const;

    std::unordered_map<std::type_index, std::vector<Platform::Object*>> _map;
    std::vector<Platform::Component*> _componentScratch;  // InjectAllComponentsOn's, kept between calls
    // Id tables keep insertion order, which is the order `GetAll` lists them in.
    std::unordered_map<std::type_index, std::vector<std::pair<std::string, Platform::Object*>>> _mapWithIds;
    ReflectionCache _reflectionCache;
};

}  // namespace Kestrane::InjectionFramework

#include "platform/core/SceneObject.h"

template <class T>
T& Kestrane::InjectionFramework::DiContainer::CreateFromNewComponent(Platform::SceneObject& root,
                                                                      std::optional<std::string> id)
{
    T& created = root.AddComponent<T>();
    RegisterInstance(ContainerRegistry(created, std::move(id)));
    Inject(&created);
    return created;
}
