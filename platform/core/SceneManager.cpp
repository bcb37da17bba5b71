/*
 * Opens and closes scenes and tracks which one is active. Queued requests and direct loads meet in
 * Build and Unload: ProcessPending runs one request per call, while LoadScene goes straight to
 * Build. Build lists the new scene, runs its registered builder and then marks it loaded, which
 * wakes its objects. Unload runs the destroy callbacks while the scene is still listed, then
 * removes it. The persistent scene is held apart from that list, and UnloadAll empties it last.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <stdexcept>

namespace Platform
{

SceneManager::SceneManager() = default;

SceneManager::~SceneManager() { UnloadAll(); }

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) { m_builders[std::move(name)] = std::move(builder); }

bool SceneManager::HasScene(const std::string& name) const { return m_builders.count(name) != 0; }

AsyncOperation SceneManager::LoadSceneAsync(const std::string& name, SceneLoadMode mode)
{
    Pending pending{true, name, mode, AsyncOperation()};
    // Taken before the request is moved into the queue, as pending is moved-from afterwards.
    AsyncOperation operation = pending.Operation;
    m_pending.push_back(std::move(pending));
    return operation;
}

Scene& SceneManager::LoadScene(const std::string& name, SceneLoadMode mode) { return Build(name, mode); }

AsyncOperation SceneManager::UnloadSceneAsync(const std::string& name)
{
    Pending pending{false, name, SceneLoadMode::Additive, AsyncOperation()};
    AsyncOperation operation = pending.Operation;
    // Only scenes open now count; a load still waiting in the queue does not.
    if (!IsLoaded(name))
    {
        operation.Complete();
        return operation;
    }
    m_pending.push_back(std::move(pending));
    return operation;
}

bool SceneManager::SetActiveScene(const std::string& name)
{
    // The persistent scene is not in the searched list, so it cannot be made active.
    Scene* scene = GetSceneByName(name);
    if (scene == nullptr)
        return false;
    m_active = scene;
    return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const
{
    for (const auto& scene : m_loaded)
        if (scene->GetName() == name)
            return scene.get();
    return nullptr;
}

void SceneManager::GetLoadedScenes(std::vector<Scene*>& result)
{
    result.clear();
    for (const auto& scene : m_loaded)
        result.push_back(scene.get());
    result.push_back(&m_persistent);
}

void SceneManager::KeepAcrossLoads(SceneObject& root)
{
    if (root.GetScene() == &m_persistent)
        return;
    if (root.GetParent() != nullptr)
    {
        Log::Warning("Only root objects are kept across loads: '" + root.GetName() + "'");
        return;
    }
    Scene* from = root.GetScene();
    if (from == nullptr)
        return;
    auto it = std::find_if(from->m_roots.begin(), from->m_roots.end(), [&](const auto& p) { return p.get() == &root; });
    // Ownership is taken out first, since erasing a filled slot would delete the object.
    std::unique_ptr<SceneObject> moved = std::move(*it);
    from->m_roots.erase(it);
    m_persistent.AddRoot(std::move(moved));
}

Scene& SceneManager::Build(const std::string& name, SceneLoadMode mode)
{
    // An unknown name throws before any open scene is unloaded.
    auto builder = m_builders.find(name);
    if (builder == m_builders.end())
        throw std::invalid_argument("Scene '" + name + "' is not registered");
    if (mode == SceneLoadMode::Replace)
    {
        while (!m_loaded.empty())
            Unload(m_loaded.front()->GetName());
    }
    m_loaded.push_back(std::make_unique<Scene>(name));
    Scene& scene = *m_loaded.back();
    // Set before the builder runs, so a builder that asks for the active scene gets this one. An
    // additive load leaves an existing active scene in place.
    if (mode == SceneLoadMode::Replace || m_active == nullptr)
        m_active = &scene;
    builder->second(scene);
    scene.MarkLoaded();
    return scene;
}

void SceneManager::Unload(const std::string& name)
{
    auto it = std::find_if(m_loaded.begin(), m_loaded.end(), [&](const auto& s) { return s->GetName() == name; });
    if (it == m_loaded.end())
        return;
    Scene* scene = it->get();
    scene->DestroyAll();
    // Destroy hooks may have loaded or unloaded scenes; find ours again.
    it = std::find_if(m_loaded.begin(), m_loaded.end(), [&](const auto& s) { return s.get() == scene; });
    // Held until the function returns, so m_active has already moved on to the oldest open scene,
    // or null, when the scene is deleted.
    std::unique_ptr<Scene> owned = std::move(*it);
    m_loaded.erase(it);
    if (m_active == scene)
        m_active = m_loaded.empty() ? nullptr : m_loaded.front().get();
}

void SceneManager::ProcessPending()
{
    if (m_pending.empty())
        return;
    Pending pending = std::move(m_pending.front());
    m_pending.pop_front();
    try
    {
        if (pending.IsLoad)
            Build(pending.Name, pending.Mode);
        else
            Unload(pending.Name);
    }
    catch (const std::exception& e)
    {
        // A failed request is only logged and its operation still completes below, so completion
        // does not prove that the scene was opened.
        Log::Error(std::string("Scene operation failed: ") + e.what());
    }
    pending.Operation.Complete();
}

void SceneManager::UnloadAll()
{
    m_pending.clear();
    while (!m_loaded.empty())
        Unload(m_loaded.back()->GetName());
    m_persistent.DestroyAll();
    m_active = nullptr;
}

}  // namespace Platform
