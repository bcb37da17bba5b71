/*
 * Delivers contact callbacks to an object's components while those callbacks are free to change
 * the scene. `ToObject` walks the components by index and looks the object up again through a weak
 * reference before each one. `ToComponent` makes the single call and turns any exception into a
 * log entry, so one failing component does not stop those after it.
 */
#include "platform/physics/ContactDelivery.h"

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeName.h"
#include "platform/core/WeakRef.h"

#include <algorithm>
#include <exception>
#include <string>

namespace Platform
{
namespace
{
const char* HookName(ContactPhase phase)
{
    switch (phase)
    {
    case ContactPhase::Enter:
        return "OnContactEnter";
    case ContactPhase::Stay:
        return "OnContactStay";
    case ContactPhase::Exit:
        return "OnContactExit";
    }
    // Reached only by a value outside the enumerators, so the log line still has a name to print.
    return "OnContact";
}

void Call(Component& component, ContactPhase phase, const Contact& contact)
{
    switch (phase)
    {
    case ContactPhase::Enter:
        component.OnContactEnter(contact);
        return;
    case ContactPhase::Stay:
        component.OnContactStay(contact);
        return;
    case ContactPhase::Exit:
        component.OnContactExit(contact);
        return;
    }
}

void LogFailure(const WeakRef<Component>& target, ContactPhase phase, const char* what)
{
    // The callback may have destroyed its own object before throwing: name only what is still there.
    if (Component* component = target.Get())
        Log::Error(std::string("Exception in ") + HookName(phase) + " of " + TypeName::ShortOf(*component) + " on '" +
                   component->GetSceneObject().GetName() + "': " + what);
    else
        Log::Error(std::string("Exception in ") + HookName(phase) + " of a component destroyed meanwhile: " + what);
}
}  // namespace

void ContactDelivery::ToObject(SceneObject& object, ContactPhase phase, const Contact& contact)
{
    const WeakRef<SceneObject> alive(&object);
    // Fixed before the first callback: if the first of three components adds a fourth, the loop
    // still ends at index 2.
    const std::size_t count = object.GetComponentCount();
    for (std::size_t i = 0; i < count; ++i)
    {
        SceneObject* receiver = alive.Get();
        // Covers an object destroyed by the previous callback as well as one that lost components.
        // If only one is left when `i` is 1, delivery ends here.
        if (receiver == nullptr || i >= receiver->GetComponentCount())
            return;
        Component& component = receiver->GetComponentAt(i);
        // Asked just before the call, so a component disabled by an earlier one is skipped.
        if (component.IsActiveAndEnabled())
            ToComponent(component, phase, contact);
    }
}

void ContactDelivery::ToComponent(Component& component, ContactPhase phase, const Contact& contact)
{
    // Taken before the call, because afterwards `component` may refer to a destroyed object and
    // the handlers could not tell.
    const WeakRef<Component> target(&component);
    try
    {
        Call(component, phase, contact);
    }
    catch (const std::exception& e)
    {
        LogFailure(target, phase, e.what());
    }
    catch (...)
    {
        LogFailure(target, phase, "unknown exception");
    }
}

}  // namespace Platform
