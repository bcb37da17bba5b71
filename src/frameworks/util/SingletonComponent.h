#pragma once

#include "src/frameworks/util/SceneSingleton.h"

#include "platform/core/Component.h"

namespace Kitloom::Assembly::Tools
{

/// A component that registers itself when created, counts its live instances and can be found (or made
/// from a template, when one was set) on demand.
template <class T>
class SingletonComponent : public Platform::Component, public ISingletonComponent
{
public:
    static T* Instance() { return SceneSingleton<T>::GetSingleton(true, true, true); }
    /// The instance or none, without an error log and without creating one.
    static T* DoesInstanceExist() { return SceneSingleton<T>::GetSingleton(false, false, true); }
    static void ActivateSingletonInstance() { SceneSingleton<T>::GetSingleton(true, true, true); }
    static void SetSingletonAutoCreate(const Platform::Template* source) { SceneSingleton<T>::SetAutoCreateTemplate(source); }

    bool isSingletonObject() const override { return true; }

    void Awake() override
    {
        if (isSingletonObject())
            SceneSingleton<T>::_Awake(static_cast<T&>(*this));
    }
    void OnDestroy() override
    {
        if (isSingletonObject())
            SceneSingleton<T>::_Destroy();
    }
};

}  // namespace Kitloom::Assembly::Tools
