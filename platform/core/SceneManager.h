#pragma once

#include "platform/core/AsyncOperation.h"
#include "platform/core/Scene.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Platform
{

enum class SceneLoadMode
{
    Replace,   // the loaded scene takes the place of every open scene but the persistent one
    Additive,  // loaded beside the open scenes
};

/// Scenes are builder functions registered by name. Loads and unloads are asynchronous: each completes
/// at the start of a later frame, one operation per frame, in the order requested.
class SceneManager final
{
public:
    using SceneBuilder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;

    AsyncOperation LoadSceneAsync(const std::string& name, SceneLoadMode mode = SceneLoadMode::Replace);
    /// Loads at once; for boot code and tests.
    Scene& LoadScene(const std::string& name, SceneLoadMode mode = SceneLoadMode::Replace);
    /// Unloading a scene that is not loaded completes at once and does nothing.
    AsyncOperation UnloadSceneAsync(const std::string& name);

    Scene* GetActiveScene() const { return m_active; }
    bool SetActiveScene(const std::string& name);
    Scene* GetSceneByName(const std::string& name) const;
    bool IsLoaded(const std::string& name) const { return GetSceneByName(name) != nullptr; }
    /// The scene of objects kept across scene changes; always loaded.
    Scene& GetPersistentScene() { return m_persistent; }
    /// Loaded scenes in load order, the persistent scene last.
    void GetLoadedScenes(std::vector<Scene*>& result);

    /// Moves a root object into the persistent scene.
    void KeepAcrossLoads(SceneObject& root);

    /// Called by the main loop at the start of each frame.
    void ProcessPending();
    void UnloadAll();

private:
    struct Pending
    {
        bool IsLoad = true;
        std::string Name;
        SceneLoadMode Mode = SceneLoadMode::Replace;
        AsyncOperation Operation;
    };

    Scene& Build(const std::string& name, SceneLoadMode mode);
    void Unload(const std::string& name);

    std::map<std::string, SceneBuilder> m_builders;
    std::vector<std::unique_ptr<Scene>> m_loaded;
    Scene m_persistent{"DontDestroyOnLoad", true};
    Scene* m_active = nullptr;
    std::deque<Pending> m_pending;
};

}  // namespace Platform
