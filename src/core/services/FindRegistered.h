#pragma once

#include "src/frameworks/injection/DiContainer.h"

namespace Game::Utils
{

/// The earliest-created registered object that is a T, or null. For collaborators of higher layers whose
/// absence leaves a defined result: injecting them would fail in a scene that binds none.
template <class T>
T* FindRegistered(Kestrane::InjectionFramework::DiContainer& container)
{
    for (Platform::Object* object : container.GetAllInstances())
        if (auto* found = dynamic_cast<T*>(object))
            return found;
    return nullptr;
}

}  // namespace Game::Utils
