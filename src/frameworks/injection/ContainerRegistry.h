#pragma once

#include "platform/core/Object.h"

#include <optional>
#include <string>
#include <typeindex>

namespace Kestrane::InjectionFramework
{

/// One registration request: an object under a type, with or without an id.
struct ContainerRegistry
{
    std::type_index Type;
    Platform::Object* Object = nullptr;
    std::optional<std::string> Id;

    /// Under the object's own concrete class.
    explicit ContainerRegistry(Platform::Object& object) : Type(typeid(object)), Object(&object) {}
    ContainerRegistry(Platform::Object& object, std::optional<std::string> id)
        : Type(typeid(object)), Object(&object), Id(std::move(id))
    {
    }
    ContainerRegistry(std::type_index type, Platform::Object& object) : Type(type), Object(&object) {}
    ContainerRegistry(std::type_index type, Platform::Object& object, std::optional<std::string> id)
        : Type(type), Object(&object), Id(std::move(id))
    {
    }

    bool HasId() const { return Id.has_value() && !Id->empty(); }
};

}  // namespace Kestrane::InjectionFramework
