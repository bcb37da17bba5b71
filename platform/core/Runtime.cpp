/*
 * Runs the main loop and keeps the lists it works from. RunFrame advances the clock, processes
 * pending scene work, then goes through frame hooks, component updates and routine phases in a
 * fixed order, and ends with the queued destroys. Components sit in two parallel arrays, a pointer
 * and an enabled flag, and each component stores its own slot, so enabling, unregistering and
 * dropping take no search. A slot that falls empty is nulled and closed up later, because
 * components can go while the arrays are being walked. Runtimes stack: the newest is the current
 * one.
 */
#include "platform/core/Runtime.h"

#include "platform/core/Component.h"
#include "platform/core/GuardedCall.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeName.h"

#include <algorithm>
#include <limits>
#include <exception>
#include <stdexcept>

namespace Platform
{
namespace
{
Runtime* g_current = nullptr;


// Goes depth first, an object's components before its children. False means the visitor asked to
// end, and it passes up through every level; an inactive object returns true, so its subtree is
// skipped and its siblings go on.
bool VisitTree(SceneObject& object, const std::function<bool(Component&)>& visit)
{
    if (!object.IsActiveInHierarchy())
        return true;
    for (std::size_t i = 0; i < object.GetComponentCount(); ++i)
    {
        Component& component = object.GetComponentAt(i);
        if (component.IsActiveAndEnabled() && !visit(component))
            return false;
    }
    for (std::size_t i = 0; i < object.GetChildCount(); ++i)
        if (!VisitTree(object.GetChild(i), visit))
            return false;
    return true;
}

bool FindTag(SceneObject& object, const std::string& tag, SceneObject*& found)
{
    if (object.IsActiveInHierarchy() && object.GetTag() == tag)
    {
        found = &object;
        return true;
    }
    for (std::size_t i = 0; i < object.GetChildCount(); ++i)
        if (FindTag(object.GetChild(i), tag, found))
            return true;
    return false;
}
}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : m_clock(std::move(options.LiveRealTime)), m_resources(std::move(options.ContentRoot))
{
    // Runtimes form a stack through m_previous, so they have to be destroyed in the reverse order
    // of their creation.
    m_previous = g_current;
    g_current = this;
    m_components.reserve(4096);
    m_componentEnabled.reserve(4096);
}

Runtime::~Runtime()
{
    // Scenes go first, while routines, hooks and this runtime are still reachable from components.
    m_scenes.UnloadAll();
    m_hooks.clear();
    g_current = m_previous;
}

Runtime& Runtime::Current()
{
    if (g_current == nullptr)
        throw std::logic_error("No platform runtime is running");
    return *g_current;
}

Runtime* Runtime::TryCurrent() { return g_current; }

void Runtime::RunFrame(double unscaledDeltaSeconds)
{
    m_clock.BeginFrame(unscaledDeltaSeconds);
    m_scenes.ProcessPending();
    RunHooks(FramePhase::Input);
    // A stopped world stays stopped: no contacts while the time scale is 0 (pause, explosion freeze).
    if (m_clock.TimeScale() > 0.0f)
    {
        // Runs at most once per frame, whatever the frame's length; no leftover time is carried
        // over into extra steps.
        m_inFixedStep = true;
        RunHooks(FramePhase::FixedStep);
        m_routines.ResumeFixedStep();
        m_inFixedStep = false;
    }
    RunUpdates(false);
    m_routines.ResumeUpdate();
    RunUpdates(true);
    RunHooks(FramePhase::Tweens);
    RunHooks(FramePhase::Layout);
    RunHooks(FramePhase::BeforeRender);
    RunHooks(FramePhase::Render);
    m_routines.ResumeEndOfFrame();
    FlushDestroys();
    // Compacting moves slots, so it waits until no update pass is running. It needs over 256 empty
    // slots making up more than half: 300 of 1000 stay, 600 of 1000 are closed up.
    if (m_deadComponents > 256 && m_deadComponents * 2 > m_components.size())
        CompactComponents();
}

void Runtime::RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
        RunFrame();
}

// The condition is tested before each frame and once after the last, so maxFrames 3 allows up to 4
// tests, and 0 tests once without running a frame.
bool Runtime::RunUntil(const std::function<bool()>& condition, int maxFrames)
{
    for (int i = 0; i < maxFrames; ++i)
    {
        if (condition())
            return true;
        RunFrame();
    }
    return condition();
}

Runtime::HookId Runtime::AddFrameHook(FramePhase phase, std::function<void()> hook)
{
    const HookId id = m_nextHookId++;
    // Each hook has its own heap object, so the one being called keeps its address when it adds
    // another and m_hooks grows.
    m_hooks.push_back(std::make_unique<Hook>(Hook{id, phase, std::move(hook), false}));
    return id;
}

void Runtime::RemoveFrameHook(HookId id)
{
    // Cleared in place: removal may happen while hooks run.
    for (auto& hook : m_hooks)
        if (hook->Id == id)
            hook->Removed = true;
}

void Runtime::RunHooks(FramePhase phase)
{
    bool removed = false;
    for (std::size_t i = 0; i < m_hooks.size(); ++i)
    {
        Hook& hook = *m_hooks[i];
        if (hook.Removed)
        {
            removed = true;
            continue;
        }
        if (hook.Phase != phase)
            continue;
        try
        {
            hook.Call();
        }
        catch (const std::exception& e)
        {
            Log::Error(std::string("Exception in a frame hook: ") + e.what());
        }
    }
    // Done after the walk, as erasing earlier would shift the indices. A hook removed behind the
    // walk's position goes in a later call.
    if (removed)
        std::erase_if(m_hooks, [](const auto& hook) { return hook->Removed; });
}

void Runtime::RunUpdates(bool late)
{
    // Fixed at the start: a component registered by a hook during this pass is left out, and gets
    // Start in the next frame at the earliest.
    const std::size_t count = m_components.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        // The flags first: most components lie in pools, switched off, and are not even looked at.
        if (m_componentEnabled[i] == 0)
            continue;
        Component* component = m_components[i];
        if (component == nullptr || !component->IsActiveAndEnabled())
            continue;
        Scene* scene = component->GetSceneObject().GetScene();
        if (scene != nullptr && scene->AreUpdatesHeld())
            continue;
        if (late)
        {
            if (component->m_started)
                GuardedCall(*component, "LateUpdate", [component] { component->LateUpdate(); });
            DropIfWithoutFrameWork(i, *component);
            continue;
        }
        if (!component->m_started)
        {
            // Set before the call, so Start is attempted once even if it throws.
            component->m_started = true;
            GuardedCall(*component, "Start", [component] { component->Start(); });
            // Start may have destroyed or disabled its own component. The slot is compared first,
            // since a destroyed one is no longer there and its pointer must not be read.
            if (m_components[i] != component || !component->IsActiveAndEnabled())
                continue;
        }
        GuardedCall(*component, "Update", [component] { component->Update(); });
        DropIfWithoutFrameWork(i, *component);
    }
}

// A class without Update or LateUpdate never gains them: its components leave the list for good once
// both defaults have run, so the thousands of pooled renderers and colliders cost nothing per frame.
void Runtime::DropIfWithoutFrameWork(std::size_t slot, Component& component)
{
    // The slot first: a hook may have destroyed the component, which must then not be read.
    if (m_components[slot] != &component || !component.m_hasNoUpdate || !component.m_hasNoLateUpdate)
        return;
    m_components[component.m_updateSlot] = nullptr;
    m_componentEnabled[component.m_updateSlot] = 0;
    // No slot has this number, so later calls to SetUpdateCandidate and UnregisterComponent fail
    // their range check and leave the arrays alone.
    component.m_updateSlot = std::numeric_limits<std::uint32_t>::max();
    ++m_deadComponents;
}

void Runtime::RegisterComponent(Component& component)
{
    component.m_updateSlot = static_cast<std::uint32_t>(m_components.size());
    m_components.push_back(&component);
    m_componentEnabled.push_back(0);
}

void Runtime::UnregisterComponent(Component& component)
{
    const std::uint32_t slot = component.m_updateSlot;
    // The comparison also covers a component dropped earlier, whose slot is not counted as dead a
    // second time.
    if (slot < m_components.size() && m_components[slot] == &component)
    {
        m_components[slot] = nullptr;
        m_componentEnabled[slot] = 0;
        ++m_deadComponents;
    }
}

void Runtime::SetUpdateCandidate(const Component& component, bool enabled)
{
    const std::uint32_t slot = component.m_updateSlot;
    if (slot < m_components.size() && m_components[slot] == &component)
        m_componentEnabled[slot] = enabled ? 1 : 0;
}

void Runtime::CompactComponents()
{
    std::size_t write = 0;
    // The write position does not pass the read position, so packing works in place and keeps the
    // order: A, null, B becomes A, B, and B's slot goes from 2 to 1.
    for (std::size_t read = 0; read < m_components.size(); ++read)
    {
        Component* component = m_components[read];
        if (component == nullptr)
            continue;
        component->m_updateSlot = static_cast<std::uint32_t>(write);
        m_componentEnabled[write] = m_componentEnabled[read];
        m_components[write++] = component;
    }
    m_components.resize(write);
    m_componentEnabled.resize(write);
    m_deadComponents = 0;
}

SceneObject& Runtime::Instantiate(const Template& source, SceneObject* parent, Vector3 position, Quaternion rotation)
{
    std::unique_ptr<SceneObject> object = SceneObject::CreateDetached(source.Name);
    if (source.Build)
        source.Build(*object);
    SceneObject* created = nullptr;
    if (parent != nullptr)
    {
        created = &parent->AddChild(std::move(object), false);
    }
    else
    {
        Scene* scene = m_scenes.GetActiveScene();
        created = scene != nullptr ? &scene->AddRoot(std::move(object))
                                   : &m_scenes.GetPersistentScene().AddRoot(std::move(object));
    }
    // Placed after attaching, so the position is in world space under any parent. Wake hooks have run by
    // now and saw the template's own placement, as they would see a freshly built object's.
    created->GetTransform().SetPosition(position);
    created->GetTransform().SetRotation(rotation);
    return *created;
}

// The object lives on until FlushDestroys at the end of the frame; the flag keeps it from being
// queued twice.
void Runtime::Destroy(SceneObject& object)
{
    if (object.m_destroyPending)
        return;
    object.m_destroyPending = true;
    m_destroyQueue.emplace_back(&object);
}

void Runtime::Destroy(Component& component)
{
    // Queuing the same component twice before the flush is allowed: m_destroyed is set in
    // FlushDestroys, which skips the second entry.
    if (component.m_destroyed)
        return;
    m_componentDestroyQueue.emplace_back(&component);
}

// The callbacks run while the object is still attached to its owner; the reference is dead once
// this returns.
void Runtime::DestroyImmediate(SceneObject& object)
{
    object.RunDestroyCallbacks();
    std::unique_ptr<SceneObject> owned = object.DetachFromOwner();
    owned.reset();
}

void Runtime::FlushDestroys()
{
    // Batches are swapped in, so destroy hooks that queue more destroys are handled in the next round.
    while (!m_componentDestroyQueue.empty() || !m_destroyQueue.empty())
    {
        m_componentDestroyBatch.swap(m_componentDestroyQueue);
        for (const WeakRef<Component>& ref : m_componentDestroyBatch)
        {
            Component* component = ref.Get();
            if (component == nullptr || component->m_destroyed)
                continue;
            // Disabling and the stopping of routines come first, so OnDestroy meets a component
            // that is already shut down. One that was not awoken gets no OnDestroy.
            component->RunDisable();
            component->StopAllRoutines();
            component->m_destroyed = true;
            if (component->m_awoken)
                GuardedCall(*component, "OnDestroy", [component] { component->OnDestroy(); });
            auto& list = component->GetSceneObject().m_components;
            std::erase_if(list, [component](const auto& p) { return p.get() == component; });
        }
        m_componentDestroyBatch.clear();

        m_destroyBatch.swap(m_destroyQueue);
        // An entry comes back null if its object has already gone, for instance together with a
        // parent destroyed earlier in the batch.
        for (const WeakRef<SceneObject>& ref : m_destroyBatch)
            if (SceneObject* object = ref.Get())
                DestroyImmediate(*object);
        m_destroyBatch.clear();
    }
}

void Runtime::VisitActiveComponents(const std::function<bool(Component&)>& visit)
{
    std::vector<Scene*> scenes;
    m_scenes.GetLoadedScenes(scenes);
    for (Scene* scene : scenes)
        for (std::size_t i = 0; i < scene->GetRootCount(); ++i)
            if (!VisitTree(scene->GetRoot(i), visit))
                return;
}

SceneObject* Runtime::FindWithTag(const std::string& tag)
{
    std::vector<Scene*> scenes;
    m_scenes.GetLoadedScenes(scenes);
    SceneObject* found = nullptr;
    for (Scene* scene : scenes)
        for (std::size_t i = 0; i < scene->GetRootCount(); ++i)
            if (FindTag(scene->GetRoot(i), tag, found))
                return found;
    return nullptr;
}

void Runtime::Broadcast(const std::function<void(Component&)>& call)
{
    // Snapshot by weak reference: a handler may destroy or create objects.
    std::vector<WeakRef<Component>> targets;
    VisitActiveComponents([&](Component& c) {
        targets.emplace_back(&c);
        return true;
    });
    // Components created by a handler are not told; one disabled by an earlier handler still is,
    // since just its existence is checked.
    for (const WeakRef<Component>& ref : targets)
        if (Component* component = ref.Get())
            GuardedCall(*component, "an application notice", [&] { call(*component); });
}

void Runtime::Quit()
{
    if (m_isQuitting)
        return;
    // Set before the broadcast, so a handler that calls Quit again returns at once.
    m_isQuitting = true;
    Broadcast([](Component& c) { c.OnApplicationQuit(); });
}

void Runtime::NotifyPause(bool paused)
{
    Broadcast([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Runtime::NotifyFocus(bool hasFocus)
{
    Broadcast([hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); });
}

}  // namespace Platform
