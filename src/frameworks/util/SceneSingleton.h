/*
 * Finds, registers and counts the single instance of a component type, with separate static state
 * for each T. Instances report through _Awake and _Destroy, which must be paired for the count to
 * hold. A lookup returns the registered instance if it is alive, then tries the scene, then a
 * template. The AwakeSingleton message goes out once, until the count falls back to zero.
 */
#pragma once

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeName.h"
#include "platform/core/WeakRef.h"

#include <vector>

namespace Kitloom::Assembly::Tools
{

// Lets the scene search ask each candidate whether it may serve as the singleton.
class ISingletonComponent
{
public:
    virtual ~ISingletonComponent() = default;
    virtual bool isSingletonObject() const = 0;
};

/// The registry behind `SingletonComponent<T>`: the first instance created stays registered until the
/// last live instance of T is destroyed.
template <class T>
class SceneSingleton final
{
public:
    static T* GetSingleton(bool throwErrorIfNotFound, bool autoCreate, bool searchInObjectHierarchy)
    {
        if (T* existing = _instance.Get())
            return existing;
        T* found = nullptr;
        if (searchInObjectHierarchy)
        {
            std::vector<T*> candidates;
            Platform::Runtime::Current().FindObjectsOfType(candidates);
            // The first candidate that accepts the role wins; the others are not asked.
            for (T* candidate : candidates)
                if (candidate->isSingletonObject())
                {
                    found = candidate;
                    break;
                }
        }
        if (found != nullptr)
        {
            // A lookup can reach an instance before its _Awake has run, so the message is sent
            // here; the flag stops _Awake from repeating it.
            _AwakeSingleton(*found);
        }
        else if (autoCreate && _autoCreateTemplate != nullptr)
        {
            Platform::SceneObject& created = Platform::Runtime::Current().Instantiate(*_autoCreateTemplate);
            created.SetName(_autoCreateTemplate->Name);
            found = Platform::Runtime::Current().FindFirstObjectOfType<T>();
            if (found == nullptr)
            {
                Platform::Log::Error("Auto created object does not have component " + Platform::TypeName::Short<T>());
                return nullptr;
            }
        }
        else
        {
            // Despite the parameter's name nothing is thrown: the flag only decides whether an
            // error is logged, and callers get null either way.
            if (throwErrorIfNotFound)
                Platform::Log::Error("No singleton component " + Platform::TypeName::Short<T>() + " found in the scene.");
            return nullptr;
        }
        _instance = found;
        return found;
    }

    static void _Awake(T& instance)
    {
        ++_GlobalInstanceCount;
        // A second instance is counted and logged but does not replace the registered one.
        if (_GlobalInstanceCount < 2)
            _instance = &instance;
        else
            Platform::Log::Error("More than one instance of SingletonComponent " + Platform::TypeName::Short<T>());
        _AwakeSingleton(instance);
    }

    static void _Destroy()
    {
        // Ignores a call with no counted instance, such as one arriving after ResetForTests, so
        // the count cannot go negative.
        if (_GlobalInstanceCount <= 0)
            return;
        --_GlobalInstanceCount;
        if (_GlobalInstanceCount == 0)
        {
            _awakeSingletonCalled = false;
            _instance.Reset();
        }
    }

    static void _AwakeSingleton(T& instance)
    {
        if (_awakeSingletonCalled)
            return;
        // Set before sending, so a handler that calls GetSingleton does not trigger the message
        // again.
        _awakeSingletonCalled = true;
        instance.GetSceneObject().SendMessage("AwakeSingleton");
    }

    static void SetAutoCreateTemplate(const Platform::Template* source) { _autoCreateTemplate = source; }
    static int InstanceCount() { return _GlobalInstanceCount; }
    /// Tests only.
    static void ResetForTests()
    {
        _instance.Reset();
        _autoCreateTemplate = nullptr;
        _GlobalInstanceCount = 0;
        _awakeSingletonCalled = false;
    }

private:
    // Held weakly: registration does not keep the instance alive, and a lookup searches again once
    // it is gone.
    static inline Platform::WeakRef<T> _instance;
    static inline const Platform::Template* _autoCreateTemplate = nullptr;
    static inline int _GlobalInstanceCount = 0;
    static inline bool _awakeSingletonCalled = false;
};

}  // namespace Kitloom::Assembly::Tools
