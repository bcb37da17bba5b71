/*
 * Hands made-up contacts to one component or a whole object through ContactDelivery, the route the
 * contact world uses too. The public overloads only pick the phase and forward to two local
 * helpers, which take the contact by value so they can replace its tag with the interned one and
 * leave the caller's contact unchanged.
 */
#include "platform/physics/ContactInjector.h"

#include "platform/core/Component.h"
#include "platform/physics/ContactDelivery.h"
#include "platform/physics/TagNames.h"

namespace Platform
{
namespace
{
void ToComponent(Component& receiver, ContactPhase phase, Contact contact)
{
    // Interned as the step does, so the tag outlives the test's own text as a real contact's would.
    contact.OtherTag = TagNames::Intern(contact.OtherTag);
    // A receiver that is switched off gets nothing in any phase, exits included.
    if (receiver.IsActiveAndEnabled())
        ContactDelivery::ToComponent(receiver, phase, contact);
}

void ToObject(SceneObject& receiver, ContactPhase phase, Contact contact)
{
    contact.OtherTag = TagNames::Intern(contact.OtherTag);
    // No enabled check here: choosing the receiving components is left to ContactDelivery.
    ContactDelivery::ToObject(receiver, phase, contact);
}
}  // namespace

void ContactInjector::Enter(Component& receiver, const Contact& contact) { ToComponent(receiver, ContactPhase::Enter, contact); }
void ContactInjector::Stay(Component& receiver, const Contact& contact) { ToComponent(receiver, ContactPhase::Stay, contact); }
void ContactInjector::Exit(Component& receiver, const Contact& contact) { ToComponent(receiver, ContactPhase::Exit, contact); }
void ContactInjector::Enter(SceneObject& receiver, const Contact& contact) { ToObject(receiver, ContactPhase::Enter, contact); }
void ContactInjector::Stay(SceneObject& receiver, const Contact& contact) { ToObject(receiver, ContactPhase::Stay, contact); }
void ContactInjector::Exit(SceneObject& receiver, const Contact& contact) { ToObject(receiver, ContactPhase::Exit, contact); }

}  // namespace Platform
