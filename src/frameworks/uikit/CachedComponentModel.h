#pragma once

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/core/WeakRef.h"

namespace Kitloom::Assembly::Tools
{

/// A component of an element, looked up once and kept. Held weakly: a component destroyed later reads
/// as none (and a later Initialize looks again) instead of dangling.
template <class T>
class CachedComponentModel final
{
public:
    T* Initialize(const Platform::Component& obj, bool addIfNotFound) { return Initialize(obj.GetSceneObject(), addIfNotFound); }

    T* Initialize(Platform::SceneObject& obj, bool addIfNotFound)
    {
        if (cachedComponent.Get() == nullptr)
        {
            cachedComponent = obj.GetComponent<T>();
            if (cachedComponent.Get() == nullptr && addIfNotFound)
                cachedComponent = &obj.AddComponent<T>();
        }
        return cachedComponent.Get();
    }

    T* Value() const { return cachedComponent.Get(); }

private:
    Platform::WeakRef<T> cachedComponent;
};

}  // namespace Kitloom::Assembly::Tools
