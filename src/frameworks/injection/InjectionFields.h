#pragma once

#include "src/frameworks/injection/DiContainer.h"
#include "src/frameworks/injection/InjectAttribute.h"

#include <typeindex>
#include <vector>

namespace Kestrane::InjectionFramework
{

/// Handed to `IInjectable::DeclareInjections`: each `Inject` call marks one field and fills it from the
/// container's current registrations (an injected object injected again gets the current ones).
class InjectionFields final
{
public:
    explicit InjectionFields(DiContainer& container) : m_container(container) {}

    template <class T>
    InjectionFields& Inject(T*& field, const InjectAttribute& marker = {})
    {
        ++m_count;
        field = dynamic_cast<T*>(m_container.Get(std::type_index(typeid(T)), marker.Id));
        return *this;
    }
    /// An array field receives every registration of the element type; the marker's id is not used.
    template <class T>
    InjectionFields& Inject(std::vector<T*>& field, const InjectAttribute& marker = {})
    {
        ++m_count;
        field = m_container.GetAll<T>();
        return *this;
    }

    /// A collaborator of a higher layer whose absence leaves a defined result: filled when registered,
    /// null otherwise. The game's own rules never need this; it lets a scene run before a layer exists.
    template <class T>
    InjectionFields& InjectOptional(T*& field, const InjectAttribute& marker = {})
    {
        ++m_count;
        field = m_container.TryGet<T>(marker.Id);
        return *this;
    }

    /// The array form: every registration of the element type, or empty while none is registered.
    template <class T>
    InjectionFields& InjectOptional(std::vector<T*>& field, const InjectAttribute& = {})
    {
        ++m_count;
        field.clear();
        if (m_container.TryGet<T>() != nullptr)
            field = m_container.GetAll<T>();
        return *this;
    }

    int Count() const { return m_count; }

private:
    DiContainer& m_container;
    int m_count = 0;
};

}  // namespace Kestrane::InjectionFramework
