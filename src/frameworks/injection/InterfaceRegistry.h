#pragma once

#include "platform/core/Object.h"

#include <typeindex>
#include <vector>

namespace Kestrane::InjectionFramework
{

/// The interfaces the container registers objects under. C++ cannot list the interfaces of a class, so
/// each interface declares itself once, beside its declaration, with ORB_INTERFACE; the container then
/// asks every declared interface whether an object implements it. Base classes never declare themselves,
/// so an object is found by its own class or an interface, never by a base class.
class InterfaceRegistry final
{
public:
    struct Entry
    {
        std::type_index Type;
        bool (*IsImplementedBy)(const Platform::Object&);
    };

    template <class TInterface>
    static bool Add()
    {
        Entries().push_back(Entry{std::type_index(typeid(TInterface)), [](const Platform::Object& object) {
                                      return dynamic_cast<const TInterface*>(&object) != nullptr;
                                  }});
        return true;
    }

    /// Every declared interface that `object` implements, cached per concrete class.
    static const std::vector<std::type_index>& InterfacesOf(const Platform::Object& object);
    static bool IsInterface(std::type_index type);

private:
    static std::vector<Entry>& Entries();
};

}  // namespace Kestrane::InjectionFramework

/// Declares an interface to the container; place it right after the interface, in the same namespace.
#define ORB_INTERFACE(TInterface) \
    inline const bool OrbInterfaceDeclared_##TInterface = ::Kestrane::InjectionFramework::InterfaceRegistry::Add<TInterface>()
