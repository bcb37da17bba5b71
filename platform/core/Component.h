#pragma once

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <string_view>

namespace Platform
{

class SceneObject;
class Transform;
struct Contact;

/// Behaviour attached to a scene object. Lifecycle, as the main loop drives it:
/// `Awake` once when the object is first active in the hierarchy (before the creating call returns),
/// `OnEnable` on every activation, `Start` once before the first `Update`, `OnDisable` on every
/// deactivation and before destruction, `OnDestroy` once. Deactivating the object stops its routines.
class Component : public Object
{
public:
    Component() = default;
    ~Component() override;

    SceneObject& GetSceneObject() const { return *m_owner; }
    Transform& GetTransform() const;

    /// The component's own switch: off silences its frame hooks without deactivating the object.
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Frame hooks and lifecycle; all optional.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The defaults only note that the class has no per-frame work, so the runtime stops asking.
    virtual void Update() { m_hasNoUpdate = true; }
    virtual void LateUpdate() { m_hasNoLateUpdate = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Contacts from the trigger layer, delivered once per frame after movement.
    virtual void OnContactEnter(const Contact& contact) {}
    virtual void OnContactStay(const Contact& contact) {}
    virtual void OnContactExit(const Contact& contact) {}

    // Application notices, sent to every active component.
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool hasFocus) {}

    /// A named message sent to every component of an object; true when this component handled it.
    virtual bool OnMessage(std::string_view name) { return false; }

private:
    friend class SceneObject;
    friend class Runtime;
    friend class RoutineScheduler;

    void RunAwake();
    void RunEnable();
    void RunDisable();

    SceneObject* m_owner = nullptr;
    std::uint32_t m_updateSlot = 0;  // index in the runtime's creation-ordered list
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_enableCalled = false;  // OnEnable ran and OnDisable has not yet
    bool m_started = false;
    bool m_destroyed = false;
    bool m_hasHostedRoutines = false;  // set by the scheduler when a routine is started on this component
    bool m_hasNoUpdate = false;
    bool m_hasNoLateUpdate = false;
};

}  // namespace Platform
