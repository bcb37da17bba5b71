/*
 * Finds the scene's component of type T on first use and keeps it in a weak reference, so later
 * calls skip the search while that object lives. A search that finds nothing is not final, as the
 * next call searches again. SetActive goes through the same lookup, while the quit flag is set by
 * the quit callback and left for callers to read.
 */
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeName.h"
#include "platform/core/WeakRef.h"

#include <mutex>
#include <stdexcept>
#include <vector>

namespace Kitloom::Assembly::Tools
{

/// A component with one instance in the running scenes that any code can reach without injection.
/// Each T has its own instance, lock and quit flag.
template <class T>
class SingletonMB : public Platform::Component
{
public:
    static T* Instance()
    {
        // Held over both the check and the search, so two threads cannot fill _instance at once.
        // std::mutex is not recursive: code running under this lock must not call Instance for the
        // same T.
        std::lock_guard<std::mutex> guard(_lock);
        if (T* existing = _instance.Get())
            return existing;
        std::vector<T*> found;
        Platform::Runtime::Current().FindObjectsOfType(found);
        _instance = found.empty() ? nullptr : found.front();
        if (found.size() > 1)
            Platform::Log::Warning("There is more than one manager of this type in this scene : " +
                                   Platform::TypeName::Full<T>());
        return _instance.Get();
    }

    static void SetActive(bool active)
    {
        T* instance = Instance();
        if (instance == nullptr)
            throw std::logic_error("The object of type " + Platform::TypeName::Short<T>() + " has been destroyed");
        instance->GetSceneObject().SetActive(active);
    }

    static bool IsQuitting() { return _isQuitting; }
    /// Tests only.
    static void ResetForTests()
    {
        _instance.Reset();
        _isQuitting = false;
    }

    // An override that does not call this one leaves IsQuitting false.
    void OnApplicationQuit() override { _isQuitting = true; }
    void OnDestroy() override { OnDestroySpecific(); }

protected:
    virtual void OnDestroySpecific() {}

private:
    static inline Platform::WeakRef<T> _instance;
    static inline std::mutex _lock;
    static inline bool _isQuitting = false;
};

}  // namespace Kitloom::Assembly::Tools
