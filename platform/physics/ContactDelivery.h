#pragma once

#include "platform/physics/Contact.h"

namespace Platform
{

class Component;
class SceneObject;

/// Hands one side of a contact to components, the way the contact step does. Callbacks may destroy or
/// deactivate anything, the receiver included: every call is checked against what is still alive, and an
/// exception from game code is logged and the delivery goes on.
class ContactDelivery final
{
public:
    /// Every component of `object` that is active and enabled, in component order. Components added by a
    /// callback wait for the next contact.
    static void ToObject(SceneObject& object, ContactPhase phase, const Contact& contact);
    static void ToComponent(Component& component, ContactPhase phase, const Contact& contact);
};

}  // namespace Platform
