/*
 * Answers which graphic lies under a screen point. SortedRootCanvases fills a caller's list in
 * drawing order, and Raycast walks that list backwards, so it has to be sorted before it is handed
 * in. For a canvas that takes input, HitNode searches the object tree depth first with an
 * unchanging Probe and a pass-through flag worked out anew at each level. The first graphic found
 * ends the search.
 */
#include "platform/ui/UiRaycaster.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace Platform::UI
{
namespace
{
struct Probe
{
    Vector2 ScreenPoint;
    const Camera* EventCamera = nullptr;
    const Canvas* Root = nullptr;
};

/// Whether the pointer passes through this object, given whether it passed through its parent.
bool PassesThrough(const SceneObject& object, bool parentPasses)
{
    const AlphaGroup* group = object.GetComponent<AlphaGroup>();
    if (group == nullptr || !group->IsActiveAndEnabled())
        return parentPasses;
    // A group cut off from its parents decides alone, so it can catch the pointer again inside a
    // subtree that lets it through.
    if (group->IgnoresParentGroups())
        return !group->BlocksPointer();
    return parentPasses || !group->BlocksPointer();
}

bool LocalPoint(const SceneObject& object, const Probe& probe, Vector2& local)
{
    const RectTransform* rect = RectTransform::Of(object);
    return rect != nullptr && rect->ScreenPointToLocalPoint(probe.ScreenPoint, probe.EventCamera, local);
}

Graphic* HitNode(const SceneObject& object, const Probe& probe, bool parentPasses)
{
    if (!object.IsActiveInHierarchy())
        return nullptr;
    if (const Canvas* nested = object.GetComponent<Canvas>(); nested != nullptr && nested != probe.Root &&
                                                              (!nested->IsEnabled() || !nested->IsPointerInputEnabled()))
        return nullptr;
    // Tested before the children and the object's own graphic, so a miss drops both.
    if (const RectMask* mask = object.GetComponent<RectMask>(); mask != nullptr && mask->IsActiveAndEnabled())
    {
        Vector2 local;
        if (!LocalPoint(object, probe, local) || !RectTransform::Of(object)->GetRect().Contains(local))
            return nullptr;
    }
    // The children are searched even when this object lets the pointer through, because a group
    // further down may ignore its parents and block again.
    const bool passes = PassesThrough(object, parentPasses);
    for (std::size_t i = object.GetChildCount(); i-- > 0;)
        if (Graphic* hit = HitNode(object.GetChild(i), probe, passes))
            return hit;
    if (passes)
        return nullptr;
    Graphic* graphic = object.GetComponent<Graphic>();
    if (graphic == nullptr || !graphic->IsActiveAndEnabled() || !graphic->IsPointerTarget())
        return nullptr;
    Vector2 local;
    return LocalPoint(object, probe, local) && graphic->ContainsLocalPoint(local) ? graphic : nullptr;
}
}  // namespace

void UiRaycaster::SortedRootCanvases(std::vector<Canvas*>& result)
{
    result.clear();
    for (Canvas* canvas : Canvas::EnabledCanvases())
        if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas())
            result.push_back(canvas);
    // Insertion sort: stable, in place, no allocation, and there are only a handful of canvases.
    for (std::size_t i = 1; i < result.size(); ++i)
    {
        Canvas* moving = result[i];
        std::size_t j = i;
        // Moves past a canvas only if it must be drawn before it; equals keep the order of
        // EnabledCanvases.
        for (; j > 0 && Canvas::DrawsBefore(*moving, *result[j - 1]); --j)
            result[j] = result[j - 1];
        result[j] = moving;
    }
}

UiHit UiRaycaster::Raycast(Vector2 screenPoint, const std::vector<Canvas*>& sortedCanvases)
{
    for (std::size_t i = sortedCanvases.size(); i-- > 0;)
    {
        Canvas* canvas = sortedCanvases[i];
        if (!canvas->IsActiveAndEnabled() || !canvas->IsPointerInputEnabled())
            continue;
        const Probe probe{screenPoint, canvas->GetEventCamera(), canvas};
        if (Graphic* hit = HitNode(canvas->GetSceneObject(), probe, false))
            return {hit, canvas};
    }
    return {};
}

}  // namespace Platform::UI
