#pragma once

#include "platform/core/SceneObject.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform
{

/// A loaded set of root objects. Objects of a scene wake only once the whole scene is built,
/// so that their wake hooks can find each other.
class Scene final
{
public:
    explicit Scene(std::string name, bool isPersistent = false);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& GetName() const { return m_name; }
    bool IsLoaded() const { return m_isLoaded; }
    bool IsPersistent() const { return m_isPersistent; }

    SceneObject& CreateObject(std::string name);
    /// Takes ownership of a detached object as the last root.
    SceneObject& AddRoot(std::unique_ptr<SceneObject> object);
    std::size_t GetRootCount() const { return m_roots.size(); }
    SceneObject& GetRoot(std::size_t index) const { return *m_roots[index]; }
    void GetRootObjects(std::vector<SceneObject*>& result) const;

    /// While held, the scene's components get no Start, Update or LateUpdate: an installer holds its
    /// scene until every component has been injected, so nothing runs with empty collaborators.
    bool AreUpdatesHeld() const { return m_updatesHeld; }
    void SetUpdatesHeld(bool held) { m_updatesHeld = held; }

private:
    friend class SceneObject;
    friend class SceneManager;

    void MarkLoaded();
    void DestroyAll();

    std::string m_name;
    bool m_isPersistent = false;
    bool m_isLoaded = false;
    bool m_updatesHeld = false;
    std::vector<std::unique_ptr<SceneObject>> m_roots;
};

}  // namespace Platform
