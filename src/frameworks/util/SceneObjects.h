#pragma once

#include "platform/core/SceneObject.h"
#include "platform/render/Bounds.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
{

/// Searches and settings over a scene object and its tree. "Children" are the direct children in sibling order.
class SceneObjects final
{
public:
    SceneObjects() = delete;

    /// The T of the first child tagged `tag`: null when no child has the tag, and when that child lacks a T.
    template <class T>
    static T* FindComponentInChildWithTag(const Platform::SceneObject& parent, std::string_view tag)
    {
        for (std::size_t i = 0; i < parent.GetChildCount(); ++i)
        {
            const Platform::SceneObject& child = parent.GetChild(i);
            if (child.GetTag() == tag)
                return child.GetComponent<T>();
        }
        return nullptr;
    }

    /// One entry per tagged child (null when it lacks a T); with `recursive`, each child's own list follows
    /// it, so the order is depth first with parents before their descendants.
    template <class T>
    static std::vector<T*> FindComponentsInChildrenWithTag(const Platform::SceneObject& parent, std::string_view tag,
                                                           bool recursive)
    {
        std::vector<T*> result;
        CollectTagged(parent, tag, recursive, result);
        return result;
    }

    template <class T>
    static T* GetComponentInChildrenRecursive(const Platform::SceneObject& parent, bool includeInactive)
    {
        return parent.GetComponentInChildren<T>(includeInactive);
    }

    /// The object's first T (when it has one), then the same for each child in order. Inactive objects are
    /// always included; `includeInactive` is accepted for the callers' sake and changes nothing.
    template <class T>
    static std::vector<T*> GetComponentsInChildrenRecursive(const Platform::SceneObject& parent,
                                                            [[maybe_unused]] bool includeInactive)
    {
        std::vector<T*> result;
        CollectFirstOfEach(parent, result);
        return result;
    }

    /// The union of the world bounds of every renderer on the object and its active descendants, particle
    /// renderers left out; none when no renderer counts.
    static std::optional<Platform::Bounds> CalculateBounds(const Platform::SceneObject& object);

    /// The object and everything below it, inactive objects included.
    static void SetLayerRecursive(Platform::SceneObject& object, int layer) { object.SetLayerRecursively(layer); }

private:
    template <class T>
    static void CollectTagged(const Platform::SceneObject& parent, std::string_view tag, bool recursive,
                              std::vector<T*>& result)
    {
        for (std::size_t i = 0; i < parent.GetChildCount(); ++i)
        {
            const Platform::SceneObject& child = parent.GetChild(i);
            if (child.GetTag() == tag)
                result.push_back(child.GetComponent<T>());
            if (recursive)
                CollectTagged(child, tag, recursive, result);
        }
    }

    template <class T>
    static void CollectFirstOfEach(const Platform::SceneObject& object, std::vector<T*>& result)
    {
        if (T* own = object.GetComponent<T>())
            result.push_back(own);
        for (std::size_t i = 0; i < object.GetChildCount(); ++i)
            CollectFirstOfEach(object.GetChild(i), result);
    }
};

}  // namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
