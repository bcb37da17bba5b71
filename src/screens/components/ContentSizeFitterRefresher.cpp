/*
 * Walks a rect tree recursively and forces layout on the way back up, so each parent measures
 * children that already have their new sizes. It runs once on Awake, and callers run it again
 * after changing content.
 */
#include "src/screens/components/ContentSizeFitterRefresher.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace UI::Components
{

void ContentSizeFitterRefresher::Awake() { RefreshContentFitters(); }

void ContentSizeFitterRefresher::RefreshContentFitters()
{
    RefreshContentFitters(Platform::UI::RectTransform::Of(GetSceneObject()));
}

void ContentSizeFitterRefresher::RefreshContentFitters(Platform::UI::RectTransform* rect)
{
    // Ends the recursion for this branch: a child without a rect, or an inactive one, is skipped
    // together with everything below it.
    if (rect == nullptr || !rect->GetSceneObject().IsActiveInHierarchy())
        return;
    Platform::SceneObject& object = rect->GetSceneObject();
    for (std::size_t i = 0; i < object.GetChildCount(); ++i)
        RefreshContentFitters(Platform::UI::RectTransform::Of(object.GetChild(i)));
    if (Platform::UI::LayoutGroup* group = object.GetComponent<Platform::UI::LayoutGroup>())
    {
        // The horizontal pass comes first because heights can depend on the widths it sets, as
        // with wrapped text.
        group->CalculateLayoutInputHorizontal();
        group->SetLayoutHorizontal();
        group->CalculateLayoutInputVertical();
        group->SetLayoutVertical();
    }
    if (Platform::UI::ContentSizeFitter* fitter = object.GetComponent<Platform::UI::ContentSizeFitter>())
    {
        // Runs after the group's own pass, so the fitter sizes this rect from arranged children.
        Platform::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        // Off and on again marks the fitter's layout dirty, so the next pass looks at it once more.
        fitter->SetEnabled(false);
        fitter->SetEnabled(true);
    }
}

}  // namespace UI::Components
