/*
 * Collects rects whose layout is out of date and lays out their subtrees in one go. Marking climbs
 * to the outermost enclosing group and queues that root once; RebuildPending then works through
 * the queue from the shallowest root down. Each rebuild runs four passes in a fixed order:
 * calculate widths, set widths, calculate heights, set heights. Calculation goes from children to
 * parents and placement from parents to children, and at the end the watchers record the state
 * they will compare against.
 */
#include "platform/ui/LayoutRebuilder.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/LayoutInterfaces.h"

#include <algorithm>
#include <exception>

namespace Platform::UI
{
namespace
{
// The reference is weak because the object may be destroyed between marking and the rebuild. The
// depth is the one at the time of marking.
struct PendingRoot
{
    WeakRef<const RectTransform> Rect;
    int Depth = 0;
};

std::vector<PendingRoot>& Pending()
{
    static std::vector<PendingRoot> pending;
    return pending;
}

// The batch being rebuilt, apart from the pending list, so that marks made during a rebuild do not
// disturb the loop over it. Swapping the two lists also reuses their memory.
std::vector<PendingRoot>& Working()
{
    static std::vector<PendingRoot> working;
    return working;
}

template <class T>
bool HasActive(const SceneObject& object)
{
    for (std::size_t i = 0; i < object.GetComponentCount(); ++i)
    {
        Component& component = object.GetComponentAt(i);
        if (dynamic_cast<T*>(&component) != nullptr && component.IsActiveAndEnabled())
            return true;
    }
    return false;
}

// Counts the ancestors: 0 for an object without a parent, 2 for a grandchild of one.
int DepthOf(const SceneObject& object)
{
    int depth = 0;
    for (const SceneObject* at = object.GetParent(); at != nullptr; at = at->GetParent())
        ++depth;
    return depth;
}

/// Calls `call` on every active component of type T on the object, in component order.
template <class T, class F>
void ForEachActive(const SceneObject& object, F&& call)
{
    for (std::size_t i = 0; i < object.GetComponentCount(); ++i)
    {
        Component& component = object.GetComponentAt(i);
        if (auto* typed = dynamic_cast<T*>(&component); typed != nullptr && component.IsActiveAndEnabled())
            call(*typed);
    }
}

template <class F>
void ForEachChildRect(const SceneObject& object, F&& call)
{
    for (std::size_t i = 0; i < object.GetChildCount(); ++i)
        if (const RectTransform* child = RectTransform::Of(object.GetChild(i)))
            call(*child);
}

// Layout code is platform code, but a game's element or controller may throw; one broken element must
// not stop the rest of the interface from laying out.
template <class F>
void Guarded(F&& call)
{
    // Each component's call is wrapped on its own, so after a logged exception the remaining
    // components and objects still get theirs.
    try
    {
        call();
    }
    catch (const std::exception& e)
    {
        Log::Error(std::string("Exception during interface layout: ") + e.what());
    }
}

/// Sizes: children first. A subtree is only entered where something on the way lays out.
template <class F>
void Calculate(const RectTransform& rect, F&& calculate)
{
    const SceneObject& object = rect.GetSceneObject();
    if (!object.IsActiveInHierarchy())
        return;
    if (!HasActive<ILayoutElement>(object) && !HasActive<ILayoutGroup>(object))
        return;
    // The recursion comes before the object's own elements, so a group adds up sizes its children
    // have just calculated.
    ForEachChildRect(object, [&](const RectTransform& child) { Calculate(child, calculate); });
    ForEachActive<ILayoutElement>(object, [&](ILayoutElement& element) { Guarded([&] { calculate(element); }); });
}

/// Placement: parents first, and on each object the controllers of its own rect before those of its children.
template <class F>
void Control(const RectTransform& rect, F&& control)
{
    const SceneObject& object = rect.GetSceneObject();
    if (!object.IsActiveInHierarchy() || !HasActive<ILayoutController>(object))
        return;
    ForEachActive<ILayoutSelfController>(object, [&](ILayoutController& c) { Guarded([&] { control(c); }); });
    ForEachActive<ILayoutController>(object, [&](ILayoutController& c) {
        // Self controllers already ran in the loop above, and without this check they would run
        // twice.
        if (dynamic_cast<ILayoutSelfController*>(&c) == nullptr)
            Guarded([&] { control(c); });
    });
    // Children come last, so they are laid out within the size their parent has just given them.
    ForEachChildRect(object, [&](const RectTransform& child) { Control(child, control); });
}
}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(const RectTransform& rect)
{
    const RectTransform* root = &rect;
    while (true)
    {
        const SceneObject* parent = root->GetSceneObject().GetParent();
        const RectTransform* parentRect = parent != nullptr ? RectTransform::Of(*parent) : nullptr;
        // The climb ends at the first parent without a rect or an active group. For a text in a
        // row group inside a list group, the list becomes the root, because a new text size can
        // change the row and then the list.
        if (parentRect == nullptr || !HasActive<ILayoutGroup>(*parent))
            break;
        root = parentRect;
    }
    // No group above and no controller on the rect itself means there is nothing to lay out.
    if (root == &rect && !HasActive<ILayoutController>(rect.GetSceneObject()))
        return;
    std::vector<PendingRoot>& pending = Pending();
    // Many changes under one root in a frame cost a single rebuild. An entry whose rect is gone
    // yields null and never matches.
    for (const PendingRoot& entry : pending)
        if (entry.Rect.Get() == root)
            return;
    pending.push_back({root, DepthOf(root->GetSceneObject())});
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(const RectTransform& rect)
{
    rect.Sync();
    CalculateHorizontal(rect);
    ControlHorizontal(rect);
    // Heights are calculated only after widths are set, because a height may depend on the final
    // width, as with wrapped text.
    CalculateVertical(rect);
    ControlVertical(rect);
    // Comes last so that the watchers record the sizes this rebuild produced and do not take them
    // for a new change.
    RememberInputs(rect);
}

int LayoutRebuilder::RebuildPending()
{
    int rebuilt = 0;
    // A rebuild can queue more (a fitter resizing a text's rect); a few rounds settle any sane tree.
    for (int round = 0; round < 8 && !Pending().empty(); ++round)
    {
        std::vector<PendingRoot>& working = Working();
        // The working list is empty at this point, so the swap leaves the pending list empty for
        // marks made during this round. Whatever is still queued after the eighth round waits for
        // the next call.
        working.swap(Pending());
        // Outer roots go first, since they may resize a rect that holds an inner one. The stable
        // sort keeps roots of equal depth in the order they were marked.
        std::stable_sort(working.begin(), working.end(),
                         [](const PendingRoot& a, const PendingRoot& b) { return a.Depth < b.Depth; });
        for (const PendingRoot& entry : working)
        {
            const RectTransform* rect = entry.Rect.Get();
            // Destroyed or inactive roots are dropped, not queued again.
            if (rect == nullptr || !rect->GetSceneObject().IsActiveInHierarchy())
                continue;
            ForceRebuildLayoutImmediate(*rect);
            // Counts rebuilds, not distinct rects: a root queued again in a later round counts
            // again.
            ++rebuilt;
        }
        working.clear();
    }
    return rebuilt;
}

bool LayoutRebuilder::HasPending() { return !Pending().empty(); }

void LayoutRebuilder::ClearPending() { Pending().clear(); }

void LayoutRebuilder::CalculateHorizontal(const RectTransform& rect)
{
    Calculate(rect, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
}

void LayoutRebuilder::CalculateVertical(const RectTransform& rect)
{
    Calculate(rect, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
}

void LayoutRebuilder::ControlHorizontal(const RectTransform& rect)
{
    Control(rect, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
}

void LayoutRebuilder::ControlVertical(const RectTransform& rect)
{
    Control(rect, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

void LayoutRebuilder::RememberInputs(const RectTransform& rect)
{
    const SceneObject& object = rect.GetSceneObject();
    if (!object.IsActiveInHierarchy())
        return;
    ForEachActive<ILayoutWatcher>(object, [](ILayoutWatcher& watcher) { watcher.RememberLayoutInputs(); });
    // Unlike the placement pass, this goes on through objects without a controller, so watchers
    // further down record their state as well.
    ForEachChildRect(object, [](const RectTransform& child) { RememberInputs(child); });
}

}  // namespace Platform::UI
