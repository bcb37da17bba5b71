/*
 * Answers questions about an object by climbing from it through its parents and consulting the
 * groups on the way. With no active group, interaction and pointer are allowed and alpha is 1.
 */
#include "platform/ui/AlphaGroup.h"

#include "platform/core/SceneObject.h"

namespace Platform::UI
{
namespace
{
/// Visits the active groups from the object upwards until one ignores its parents; `visit` returns false to stop.
template <class F>
void WalkGroups(const SceneObject& object, F&& visit)
{
    for (const SceneObject* at = &object; at != nullptr; at = at->GetParent())
    {
        const AlphaGroup* group = at->GetComponent<AlphaGroup>();
        // An inactive group is skipped whole, so its flag to ignore parents does not end the
        // climb.
        if (group == nullptr || !group->IsActiveAndEnabled())
            continue;
        if (!visit(*group) || group->IgnoresParentGroups())
            return;
    }
}
}  // namespace

bool AlphaGroup::AllowsInteraction(const SceneObject& object)
{
    bool allowed = true;
    WalkGroups(object, [&](const AlphaGroup& group) {
        allowed = group.IsInteractable();
        return allowed;
    });
    return allowed;
}

bool AlphaGroup::AllowsPointer(const SceneObject& object)
{
    bool allowed = true;
    WalkGroups(object, [&](const AlphaGroup& group) {
        allowed = group.BlocksPointer();
        return allowed;
    });
    return allowed;
}

float AlphaGroup::CombinedAlpha(const SceneObject& object)
{
    float alpha = 1.0f;
    WalkGroups(object, [&](const AlphaGroup& group) {
        // Nested alphas of 0.5 and 0.5 give 0.25.
        alpha *= group.GetAlpha();
        return true;
    });
    return alpha;
}

}  // namespace Platform::UI
