#pragma once

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeName.h"

#include <exception>
#include <string>

namespace Platform
{

/// Runs a component hook so that an exception from game code is logged with the hook, the component's
/// class and its object, and the frame loop goes on.
template <class F>
void GuardedCall(Component& component, const char* hook, F&& call)
{
    try
    {
        call();
    }
    catch (const std::exception& e)
    {
        Log::Error(std::string("Exception in ") + hook + " of " + TypeName::ShortOf(component) + " on '" +
                   component.GetSceneObject().GetName() + "': " + e.what());
    }
}

}  // namespace Platform
