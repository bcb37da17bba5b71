#pragma once

#include <optional>
#include <string>

namespace Kestrane::InjectionFramework
{

/// The marker of an injected field: by the field's type, optionally under an id.
/// Fields are marked where a class declares its injections (see IInjectable).
struct InjectAttribute
{
    std::optional<std::string> Id;

    InjectAttribute() = default;
    explicit InjectAttribute(std::string id) : Id(std::move(id)) {}
};

}  // namespace Kestrane::InjectionFramework
