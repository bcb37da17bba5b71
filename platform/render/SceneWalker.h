#pragma once

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

#include <vector>

namespace Platform
{

/// Walks the objects of every loaded scene of the current runtime: scenes in load order (the
/// persistent scene last), each depth first in sibling order, only objects active in the hierarchy.
/// This order is the scene's drawing tiebreak. Allocates nothing once warm, and walks may nest;
/// a visitor must not add or remove objects. A visitor returning false ends the walk.
class SceneWalker final
{
public:
    template <class TVisit>
    static void ForEachActiveObject(TVisit&& visit)
    {
        Runtime* runtime = Runtime::TryCurrent();
        if (runtime == nullptr)
            return;
        ScenesInUse scenes(*runtime);
        for (Scene* scene : scenes.List)
            for (std::size_t i = 0; i < scene->GetRootCount(); ++i)
                if (!Walk(scene->GetRoot(i), visit))
                    return;
    }

    /// Every component of type T on the walked objects (enabled or not), in walk order.
    template <class T, class TVisit>
    static void ForEachComponent(TVisit&& visit)
    {
        ForEachActiveObject([&](SceneObject& object) {
            for (std::size_t i = 0; i < object.GetComponentCount(); ++i)
                if (auto* match = dynamic_cast<T*>(&object.GetComponentAt(i)))
                    if (!visit(*match))
                        return false;
            return true;
        });
    }

private:
    // One list per nesting depth, kept between walks.
    struct ScenesInUse
    {
        explicit ScenesInUse(Runtime& runtime);
        ~ScenesInUse();
        ScenesInUse(const ScenesInUse&) = delete;
        ScenesInUse& operator=(const ScenesInUse&) = delete;
        std::vector<Scene*>& List;
    };

    template <class TVisit>
    static bool Walk(SceneObject& object, TVisit& visit)
    {
        if (!object.IsActiveInHierarchy())
            return true;
        if (!visit(object))
            return false;
        for (std::size_t i = 0; i < object.GetChildCount(); ++i)
            if (!Walk(object.GetChild(i), visit))
                return false;
        return true;
    }
};

}  // namespace Platform
