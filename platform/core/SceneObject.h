#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform
{

class Scene;

/// A node of a scene: name, active flag, tag, layer, placement, components and ordered children.
/// A scene owns its root objects, an object owns its components and children.
class SceneObject final : public Object
{
public:
    /// A detached object belongs to no scene and stays inactive until it is attached.
    static std::unique_ptr<SceneObject> CreateDetached(std::string name);
    ~SceneObject() override;

    const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& GetTag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    int GetLayer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    void SetLayerRecursively(int layer);

    bool IsActiveSelf() const { return m_activeSelf; }
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);
    /// Destroy was requested; the object goes at the end of the frame.
    bool IsDestroyPending() const { return m_destroyPending; }

    Transform& GetTransform() { return m_transform; }
    const Transform& GetTransform() const { return m_transform; }
    Scene* GetScene() const { return m_scene; }

    // Tree.
    SceneObject* GetParent() const { return m_parent; }
    std::size_t GetChildCount() const { return m_children.size(); }
    SceneObject& GetChild(std::size_t index) const { return *m_children[index]; }
    SceneObject* FindChild(std::string_view name) const;
    SceneObject& CreateChild(std::string name);
    /// Takes ownership of a detached object as the last child.
    SceneObject& AddChild(std::unique_ptr<SceneObject> child, bool worldPositionStays = false);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    /// Null moves the object to the root of its scene.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        Attach(std::move(component));
        return result;
    }
    std::size_t GetComponentCount() const { return m_components.size(); }
    Component& GetComponentAt(std::size_t index) const { return *m_components[index]; }

    template <class T>
    T* GetComponent() const
    {
        for (const auto& component : m_components)
            if (auto* match = dynamic_cast<T*>(component.get()); match != nullptr && !component->m_destroyed)
                return match;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& result) const
    {
        for (const auto& component : m_components)
            if (auto* match = dynamic_cast<T*>(component.get()); match != nullptr && !component->m_destroyed)
                result.push_back(match);
    }
    /// This object first, then its descendants depth first in sibling order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !m_activeInHierarchy)
            return nullptr;
        if (T* own = GetComponent<T>())
            return own;
        for (const auto& child : m_children)
            if (T* found = child->GetComponentInChildren<T>(includeInactive))
                return found;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& result, bool includeInactive = false) const
    {
        if (!includeInactive && !m_activeInHierarchy)
            return;
        GetComponents(result);
        for (const auto& child : m_children)
            child->GetComponentsInChildren(result, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const
    {
        for (const SceneObject* at = this; at != nullptr; at = at->m_parent)
            if (T* found = at->GetComponent<T>())
                return found;
        return nullptr;
    }

    /// Calls `OnMessage(name)` on every component; no receiver is required.
    void SendMessage(std::string_view name);

private:
    friend class Scene;
    friend class Runtime;

    explicit SceneObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void RefreshActive();
    void PropagateActive(bool active);
    void RunDestroyCallbacks();
    void SetSceneRecursively(Scene* scene);
    std::unique_ptr<SceneObject> DetachFromOwner();
    std::vector<std::unique_ptr<SceneObject>>* OwnerList();

    std::string m_name;
    std::string m_tag;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_destroyPending = false;
    bool m_destroyCallbacksRun = false;
    Transform m_transform{*this};
    Scene* m_scene = nullptr;
    SceneObject* m_parent = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<std::unique_ptr<SceneObject>> m_children;
};

}  // namespace Platform
