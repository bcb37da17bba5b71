/*
 * Drives a component's lifecycle hooks from its own flags and its owner's state, and hands
 * routines to the runtime's scheduler. The flags change before the hook they guard runs, so a hook
 * that switches its own component finds the new state and is not entered twice.
 */
#include "platform/core/Component.h"

#include "platform/core/GuardedCall.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeName.h"

#include <exception>

namespace Platform
{

Component::~Component()
{
    if (Runtime* runtime = Runtime::TryCurrent())
    {
        if (m_hasHostedRoutines)
            runtime->Routines().StopAll(this);
        runtime->UnregisterComponent(*this);
    }
}

Transform& Component::GetTransform() const { return m_owner->GetTransform(); }

void Component::SetEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    // The switch is stored even when the object is inactive; only the hooks are skipped then.
    m_enabled = enabled;
    if (m_owner == nullptr || !m_owner->IsActiveInHierarchy() || m_destroyed)
        return;
    if (enabled)
        RunEnable();
    else
        RunDisable();
}

bool Component::IsActiveAndEnabled() const
{
    return m_enabled && !m_destroyed && m_owner != nullptr && m_owner->IsActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    return Runtime::Current().Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) { Runtime::Current().Routines().Stop(handle); }

void Component::StopAllRoutines()
{
    // Every disable comes here; most components never run a routine and need no search.
    if (!m_hasHostedRoutines)
        return;
    if (Runtime* runtime = Runtime::TryCurrent())
        runtime->Routines().StopAll(this);
}

void Component::RunAwake()
{
    if (m_awoken)
        return;
    m_awoken = true;
    GuardedCall(*this, "Awake", [this] { Awake(); });
}

void Component::RunEnable()
{
    if (m_enableCalled)
        return;
    m_enableCalled = true;
    // Registered before the hook: if OnEnable disables the component, the nested RunDisable takes
    // it off again and that stands. Registering afterwards would put a disabled component back.
    if (Runtime* runtime = Runtime::TryCurrent())
        runtime->SetUpdateCandidate(*this, true);
    // An OnEnable that throws a standard exception still counts as called, so its OnDisable
    // follows later.
    GuardedCall(*this, "OnEnable", [this] { OnEnable(); });
}

void Component::RunDisable()
{
    if (!m_enableCalled)
        return;
    m_enableCalled = false;
    if (Runtime* runtime = Runtime::TryCurrent())
        runtime->SetUpdateCandidate(*this, false);
    GuardedCall(*this, "OnDisable", [this] { OnDisable(); });
}

}  // namespace Platform
