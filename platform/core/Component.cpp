#include "platform/core/Component.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeName.h"

#include <exception>

namespace Platform
{
namespace
{
// Game code called from the platform may throw; the frame loop must survive it.
template <class F>
void Guarded(Component& component, const char* hook, F&& call)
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
}  // namespace

Component::~Component()
{
    if (Runtime* runtime = Runtime::TryCurrent())
    {
        runtime->Routines().StopAll(this);
        runtime->UnregisterComponent(*this);
    }
}

Transform& Component::GetTransform() const { return m_owner->GetTransform(); }

void Component::SetEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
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
    if (Runtime* runtime = Runtime::TryCurrent())
        runtime->Routines().StopAll(this);
}

void Component::RunAwake()
{
    if (m_awoken)
        return;
    m_awoken = true;
    Guarded(*this, "Awake", [this] { Awake(); });
}

void Component::RunEnable()
{
    if (m_enableCalled)
        return;
    m_enableCalled = true;
    Guarded(*this, "OnEnable", [this] { OnEnable(); });
}

void Component::RunDisable()
{
    if (!m_enableCalled)
        return;
    m_enableCalled = false;
    Guarded(*this, "OnDisable", [this] { OnDisable(); });
}

}  // namespace Platform
