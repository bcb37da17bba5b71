/*
 * Maintains the object tree and carries activation and destruction through it. An object's
 * effective state combines its own flag with its parent's state or, for a root, with whether its
 * scene is loaded. AddChild and SetParent finish with RefreshActive, which passes a changed state
 * to PropagateActive to run the component hooks, an object's own before its children's. Hooks may
 * alter the tree meanwhile, so those loops use indexes and check again after each call.
 * Destruction has two steps: RunDestroyCallbacks notifies the subtree while it is still in memory,
 * and the destructor frees it later.
 */
#include "platform/core/SceneObject.h"

#include "platform/core/GuardedCall.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

#include <algorithm>
#include <exception>

namespace Platform
{

std::unique_ptr<SceneObject> SceneObject::CreateDetached(std::string name)
{
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
}

SceneObject::SceneObject(std::string name) : m_name(std::move(name)) {}

SceneObject::~SceneObject()
{
    // Children first, then our own components; nothing calls back into game code from here.
    m_children.clear();
    m_components.clear();
}

void SceneObject::SetLayerRecursively(int layer)
{
    m_layer = layer;
    for (auto& child : m_children)
        child->SetLayerRecursively(layer);
}

void SceneObject::SetActive(bool active)
{
    if (m_activeSelf == active)
        return;
    m_activeSelf = active;
    RefreshActive();
}

void SceneObject::RefreshActive()
{
    // A detached object, or a root of a scene still being built, counts as having an inactive
    // parent and so stays asleep.
    const bool parentActive = m_parent != nullptr ? m_parent->m_activeInHierarchy
                                                  : (m_scene != nullptr && m_scene->IsLoaded());
    const bool active = m_activeSelf && parentActive && !m_destroyCallbacksRun;
    if (active != m_activeInHierarchy)
        PropagateActive(active);
}

void SceneObject::PropagateActive(bool active)
{
    // Stored before any hook runs, so a hook that calls SetActive is compared with the new state.
    m_activeInHierarchy = active;
    // Index loops: a hook may add components or children, which join in with the current state.
    for (std::size_t i = 0; i < m_components.size(); ++i)
    {
        Component& component = *m_components[i];
        if (component.m_destroyed)
            continue;
        if (active)
        {
            component.RunAwake();
            // Both flags are read after waking, because the wake hook may have switched off the
            // object or the component.
            if (m_activeInHierarchy && component.m_enabled)
                component.RunEnable();
        }
        else
        {
            component.RunDisable();
            component.StopAllRoutines();
        }
        if (m_activeInHierarchy != active)
            return;  // a hook flipped us again; that call has done the rest
    }
    for (std::size_t i = 0; i < m_children.size();)
    {
        SceneObject& child = *m_children[i];
        // A child whose own flag is off keeps its state when this object wakes, so its whole
        // subtree is skipped.
        const bool childActive = active && child.m_activeSelf && !child.m_destroyCallbacksRun;
        if (child.m_activeInHierarchy != childActive)
            child.PropagateActive(childActive);
        // A child that left during its own hooks (a singleton going to the root) hands its slot to the next.
        if (i < m_children.size() && m_children[i].get() == &child)
            ++i;
    }
}

void SceneObject::Attach(std::unique_ptr<Component> component)
{
    Component& added = *component;
    added.m_owner = this;
    m_components.push_back(std::move(component));
    Runtime::Current().RegisterComponent(added);
    // By now the component has its owner and is registered, so its hooks can look it up. Under an
    // inactive object it waits for PropagateActive.
    if (m_activeInHierarchy)
    {
        added.RunAwake();
        if (m_activeInHierarchy && added.m_enabled)
            added.RunEnable();
    }
}

SceneObject* SceneObject::FindChild(std::string_view name) const
{
    for (const auto& child : m_children)
        if (child->m_name == name)
            return child.get();
    return nullptr;
}

SceneObject& SceneObject::CreateChild(std::string name)
{
    return AddChild(CreateDetached(std::move(name)));
}

SceneObject& SceneObject::AddChild(std::unique_ptr<SceneObject> child, bool worldPositionStays)
{
    SceneObject& added = *child;
    // Read before the parent changes, so that the same placement can be written back under the new
    // one.
    const Vector3 position = added.m_transform.GetPosition();
    const Quaternion rotation = added.m_transform.GetRotation();
    added.m_parent = this;
    m_children.push_back(std::move(child));
    added.SetSceneRecursively(m_scene);
    if (worldPositionStays)
    {
        added.m_transform.SetPosition(position);
        added.m_transform.SetRotation(rotation);
    }
    // Comes last, so wake hooks see the final parent, scene and placement.
    added.RefreshActive();
    return added;
}

std::vector<std::unique_ptr<SceneObject>>* SceneObject::OwnerList()
{
    // The parent is tested first because a child also carries a scene pointer, yet is not among
    // that scene's roots.
    if (m_parent != nullptr)
        return &m_parent->m_children;
    if (m_scene != nullptr)
        return &m_scene->m_roots;
    return nullptr;
}

int SceneObject::GetSiblingIndex() const
{
    const auto* list = const_cast<SceneObject*>(this)->OwnerList();
    if (list == nullptr)
        return 0;
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == this)
            return static_cast<int>(i);
    return 0;
}

void SceneObject::SetSiblingIndex(int index)
{
    auto* list = OwnerList();
    if (list == nullptr || list->empty())
        return;
    const int from = GetSiblingIndex();
    const int last = static_cast<int>(list->size()) - 1;
    // A negative or too large index means the last place, which is how SetAsLastSibling can pass
    // -1.
    const int to = (index < 0 || index > last) ? last : index;
    if (from == to)
        return;
    auto it = list->begin();
    // Rotating only the span between both places keeps the order of the others. With A B C D,
    // moving 0 to 2 gives B C A D, and moving 3 to 1 gives A D B C.
    if (from < to)
        std::rotate(it + from, it + from + 1, it + to + 1);
    else
        std::rotate(it + to, it + from, it + from + 1);
}

std::unique_ptr<SceneObject> SceneObject::DetachFromOwner()
{
    auto* list = OwnerList();
    if (list == nullptr)
        return nullptr;
    auto it = std::find_if(list->begin(), list->end(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    list->erase(it);
    // m_scene is left as it was; SetParent replaces it only when there is a new parent.
    m_parent = nullptr;
    return self;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays)
{
    // A null parent with a scene means the object is already a root. A detached object passes this
    // test and ends at the throw below.
    if (parent == m_parent && (parent != nullptr || m_scene != nullptr))
        return;
    // Starts at the new parent itself, so parenting an object to itself is refused too. It runs
    // before detaching, so a throw leaves the tree unchanged.
    for (const SceneObject* at = parent; at != nullptr; at = at->m_parent)
        if (at == this)
            throw std::logic_error("An object cannot become a child of its own descendant");
    const Vector3 position = m_transform.GetPosition();
    const Quaternion rotation = m_transform.GetRotation();
    Scene* scene = m_scene;
    std::unique_ptr<SceneObject> self = DetachFromOwner();
    if (!self)
        throw std::logic_error("A detached object is re-parented through AddChild");
    if (parent != nullptr)
    {
        m_parent = parent;
        parent->m_children.push_back(std::move(self));
        SetSceneRecursively(parent->m_scene);
    }
    else
    {
        scene->m_roots.push_back(std::move(self));
    }
    if (worldPositionStays)
    {
        m_transform.SetPosition(position);
        m_transform.SetRotation(rotation);
    }
    // Hooks run only if the effective state differs: a move between two active parents triggers
    // none, a move under an inactive one disables the subtree.
    RefreshActive();
}

void SceneObject::SetSceneRecursively(Scene* scene)
{
    m_scene = scene;
    for (auto& child : m_children)
        child->SetSceneRecursively(scene);
}

void SceneObject::SendMessage(std::string_view name)
{
    // Inactive objects and disabled components get the message too, as does a component that a
    // receiver adds during the loop.
    for (std::size_t i = 0; i < m_components.size(); ++i)
        if (!m_components[i]->m_destroyed)
            m_components[i]->OnMessage(name);
}

void SceneObject::RunDestroyCallbacks()
{
    if (m_destroyCallbacksRun)
        return;
    // The whole subtree is disabled before the first OnDestroy. The flag set next makes
    // RefreshActive treat the object as inactive from then on.
    if (m_activeInHierarchy)
        PropagateActive(false);
    m_destroyCallbacksRun = true;
    for (std::size_t i = 0; i < m_components.size(); ++i)
    {
        Component& component = *m_components[i];
        component.StopAllRoutines();
        if (component.m_awoken && !component.m_destroyed)
        {
            // Set before the call, so GetComponent no longer returns this component while its
            // OnDestroy runs. Components that never woke are marked below without the call.
            component.m_destroyed = true;
            GuardedCall(component, "OnDestroy", [&component] { component.OnDestroy(); });
        }
        component.m_destroyed = true;
    }
    for (std::size_t i = 0; i < m_children.size(); ++i)
        m_children[i]->RunDestroyCallbacks();
}

}  // namespace Platform
