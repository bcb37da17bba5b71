#include "platform/core/Scene.h"

namespace Platform
{

Scene::Scene(std::string name, bool isPersistent) : m_name(std::move(name)), m_isPersistent(isPersistent)
{
    if (isPersistent)
        m_isLoaded = true;
}

Scene::~Scene() { DestroyAll(); }

SceneObject& Scene::CreateObject(std::string name) { return AddRoot(SceneObject::CreateDetached(std::move(name))); }

SceneObject& Scene::AddRoot(std::unique_ptr<SceneObject> object)
{
    SceneObject& added = *object;
    added.m_parent = nullptr;
    m_roots.push_back(std::move(object));
    added.SetSceneRecursively(this);
    added.RefreshActive();
    return added;
}

void Scene::GetRootObjects(std::vector<SceneObject*>& result) const
{
    result.clear();
    for (const auto& root : m_roots)
        result.push_back(root.get());
}

void Scene::MarkLoaded()
{
    m_isLoaded = true;
    // Index loop: a wake hook may create more roots, which wake as they are added. It may also move its
    // own root away (kept across loads); the next root then takes its place and must not be skipped.
    for (std::size_t i = 0; i < m_roots.size();)
    {
        SceneObject* root = m_roots[i].get();
        root->RefreshActive();
        if (i < m_roots.size() && m_roots[i].get() == root)
            ++i;
    }
}

void Scene::DestroyAll()
{
    for (std::size_t i = 0; i < m_roots.size(); ++i)
        m_roots[i]->RunDestroyCallbacks();
    m_isLoaded = false;
    // Destroy callbacks may have added roots; those are dropped without callbacks, as they never woke.
    while (!m_roots.empty())
    {
        std::unique_ptr<SceneObject> root = std::move(m_roots.back());
        m_roots.pop_back();
        root.reset();
    }
}

}  // namespace Platform
