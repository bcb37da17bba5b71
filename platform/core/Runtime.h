#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Math.h"
#include "platform/core/Resources.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SceneManager.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace Platform
{

class Component;
class SceneObject;

/// The points of a frame where the platform's other modules plug in, in frame order.
enum class FramePhase
{
    Input,         // input events of the frame are applied
    FixedStep,     // the contact step: enter, stay and exit from last frame's movement
    Tweens,        // after LateUpdate
    Layout,        // interface layout and pointer events
    BeforeRender,  // manual 3D stepping while play is frozen
    Render,
};

struct RuntimeOptions
{
    /// Empty: virtual clocks stepped by the caller (headless and tests).
    std::function<double()> LiveRealTime;
    std::filesystem::path ContentRoot;
};

/// The stand-in engine: owns the clock, scenes, resources and routines, and runs frames in a fixed order:
/// scene operations, input, contact step, Update, routines, LateUpdate, tweens, layout, render,
/// end-of-frame routines and deferred destroys. One runtime is current at a time.
class Runtime final
{
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* TryCurrent();

    Clock& GetClock() { return m_clock; }
    RoutineScheduler& Routines() { return m_routines; }
    SceneManager& Scenes() { return m_scenes; }
    Resources& GetResources() { return m_resources; }
    Device& GetDevice() { return m_device; }

    /// One frame of `unscaledDeltaSeconds` real time.
    void RunFrame(double unscaledDeltaSeconds = Clock::FixedStep);
    void RunFrames(int count);
    /// Runs frames until `condition` holds or `maxFrames` ran; true when it held.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames);
    bool IsInFixedStep() const { return m_inFixedStep; }

    using HookId = std::uint32_t;
    HookId AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(HookId id);

    /// Creates an instance of the template under `parent` (the active scene's root when null), named as
    /// the template; its components wake before this returns.
    SceneObject& Instantiate(const Template& source, SceneObject* parent = nullptr, Vector3 position = {},
                             Quaternion rotation = Quaternion::Identity());
    /// Deferred to the end of the frame.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    void DestroyImmediate(SceneObject& object);

    /// The first active component of type T across the loaded scenes, in scene and tree order.
    template <class T>
    T* FindFirstObjectOfType()
    {
        T* found = nullptr;
        VisitActiveComponents([&](Component& c) {
            found = dynamic_cast<T*>(&c);
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    void FindObjectsOfType(std::vector<T*>& result)
    {
        VisitActiveComponents([&](Component& c) {
            if (auto* match = dynamic_cast<T*>(&c))
                result.push_back(match);
            return true;
        });
    }
    SceneObject* FindWithTag(const std::string& tag);

    /// The platform's services (key-value store, publisher, tweens, audio...) as the app set them up;
    /// the runtime does not own them. Game code reaches them here the way it would reach an engine's.
    template <class T>
    void SetService(T* service)
    {
        if (service == nullptr)
            m_services.erase(std::type_index(typeid(T)));
        else
            m_services[std::type_index(typeid(T))] = service;
    }
    template <class T>
    T* TryGetService() const
    {
        auto it = m_services.find(std::type_index(typeid(T)));
        return it == m_services.end() ? nullptr : static_cast<T*>(it->second);
    }
    template <class T>
    T& GetService() const
    {
        if (T* service = TryGetService<T>())
            return *service;
        throw std::logic_error("Platform service missing: " + std::string(typeid(T).name()));
    }

    // Application notices. Windowed, the window's minimise and focus events call these; headless, tests do.
    void Quit();
    bool IsQuitting() const { return m_isQuitting; }
    bool IsQuitRequested() const { return m_isQuitting; }
    void NotifyPause(bool paused);
    void NotifyFocus(bool hasFocus);

    // Called by components as they are made and destroyed.
    void RegisterComponent(Component& component);
    void UnregisterComponent(Component& component);

private:
    struct Hook
    {
        HookId Id = 0;
        FramePhase Phase = FramePhase::Input;
        std::function<void()> Call;
        bool Removed = false;  // a hook may remove itself while it runs; it is dropped after the phase
    };

    void RunHooks(FramePhase phase);
    void RunUpdates(bool late);
    void FlushDestroys();
    void CompactComponents();
    void DropIfWithoutFrameWork(std::size_t slot, Component& component);
    friend class Component;
    /// Kept by the components as they are enabled and disabled, so the frame loop skips the others unread.
    void SetUpdateCandidate(const Component& component, bool enabled);
    /// `visit` returns false to stop.
    void VisitActiveComponents(const std::function<bool(Component&)>& visit);
    void Broadcast(const std::function<void(Component&)>& call);

    Clock m_clock;
    Resources m_resources;
    Device m_device;
    RoutineScheduler m_routines{m_clock};
    std::vector<Component*> m_components;  // creation order; null where one was destroyed or has no frame work
    std::vector<std::uint8_t> m_componentEnabled;  // beside m_components: 1 while its OnEnable holds
    std::size_t m_deadComponents = 0;
    std::vector<std::unique_ptr<Hook>> m_hooks;  // boxed: a hook may add hooks while it runs
    HookId m_nextHookId = 1;
    // Weak from the moment of the request: a queued object may go earlier, with its parent.
    std::vector<WeakRef<SceneObject>> m_destroyQueue;
    std::vector<WeakRef<Component>> m_componentDestroyQueue;
    std::vector<WeakRef<SceneObject>> m_destroyBatch;
    std::vector<WeakRef<Component>> m_componentDestroyBatch;
    std::map<std::type_index, void*> m_services;
    bool m_inFixedStep = false;
    bool m_isQuitting = false;
    Runtime* m_previous = nullptr;
    // Declared last: unloading scenes destroys components, which reach back into the members above.
    SceneManager m_scenes;
};

}  // namespace Platform
