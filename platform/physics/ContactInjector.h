#pragma once

#include "platform/physics/Contact.h"

namespace Platform
{

class Component;
class SceneObject;

/// Test helper: delivers a contact without geometry or a contact world, exactly as the step would hand
/// it over (guarded, to active and enabled receivers). Build the contact with the fields the code under
/// test reads: `Contact{.OtherObject = &bullet, .OtherLayer = ballLayer, .OtherTag = "LaserBeam"}`.
class ContactInjector final
{
public:
    static void Enter(Component& receiver, const Contact& contact);
    static void Stay(Component& receiver, const Contact& contact);
    static void Exit(Component& receiver, const Contact& contact);
    /// To every active and enabled component of the object.
    static void Enter(SceneObject& receiver, const Contact& contact);
    static void Stay(SceneObject& receiver, const Contact& contact);
    static void Exit(SceneObject& receiver, const Contact& contact);
};

}  // namespace Platform
