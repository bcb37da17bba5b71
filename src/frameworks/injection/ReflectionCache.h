#pragma once

#include <set>
#include <typeindex>

namespace Kestrane::InjectionFramework
{

/// What the container learned about classes. The field lists themselves are compiled into each class's
/// `DeclareInjections`; what is left to remember is which classes have nothing to inject, so that their
/// objects are skipped at once. It only grows.
class ReflectionCache final
{
public:
    bool IsNotInjectable(std::type_index type) const { return _notInjectableTypes.count(type) != 0; }
    void MarkNotInjectable(std::type_index type) { _notInjectableTypes.insert(type); }

private:
    std::set<std::type_index> _notInjectableTypes;
};

}  // namespace Kestrane::InjectionFramework
