/*
 * Makes the screens under a full screen invisible without closing them, and later brings them
 * back. HideScreensBeneath works out drawing order from sibling indices and records what it hid in
 * the caller's list; RestoreScreens consumes that list. The list is the only state between the two
 * calls, so the caller must keep it until restoring.
 */
#include "src/screens/components/FullScreenCover.h"

#include "src/frameworks/ui_frame/UIFrame.h"
#include "src/frameworks/ui_frame/UILayer.h"
#include "src/frameworks/ui_frame/UIScreenBase.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Animator.h"
#include "platform/ui/AlphaGroup.h"

#include <algorithm>

namespace UI::Components
{

using Kestrane::UIFramework::UILayer;
using Kestrane::UIFramework::UIScreenBase;

void FullScreenCover::HideScreensBeneath(const UIScreenBase& screen, const Kestrane::UIFramework::UIFrame& frame,
                                         std::vector<Platform::WeakRef<UIScreenBase>>& hidden)
{
    // Screens sit directly under their layer's object, which the frame names after the layer and keeps in
    // drawing order among its siblings.
    const Platform::SceneObject& self = screen.GetSceneObject();
    const Platform::SceneObject* layerObject = self.GetParent();
    // A screen without a parent has no layer to compare, so nothing is hidden.
    if (layerObject == nullptr)
        return;
    const UILayer& ownLayer = frame.GetLayer(layerObject->GetName());
    const int ownIndex = ownLayer.GetSceneObject().GetSiblingIndex();

    std::vector<UILayer*> layers = frame.GetAllLayers();
    // Layers drawn later are removed, but the screen's own layer stays. With own index 1 among
    // layers 0, 1 and 2, layers 0 and 1 remain.
    std::erase_if(layers, [ownIndex](const UILayer* layer) { return layer->GetSceneObject().GetSiblingIndex() > ownIndex; });
    for (const UILayer* layer : layers)
    {
        const Platform::SceneObject& object = layer->GetSceneObject();
        for (std::size_t i = 0; i < object.GetChildCount(); ++i)
        {
            Platform::SceneObject& child = object.GetChild(i);
            // Siblings from here on are the screen itself and those drawn over it. In lower layers
            // this never matches, so all their children are looked at.
            if (&child == &self)
                break;
            // Screens already inactive stay out of the list, so restoring does not touch them.
            if (!child.IsActiveInHierarchy())
                continue;
            UIScreenBase* beneath = child.GetComponent<UIScreenBase>();
            if (beneath == nullptr)
                continue;
            Platform::UI::AlphaGroup* group = beneath->canvasGroup.Get();
            if (group == nullptr)
                continue;
            // Stopped before the alpha changes, since a running animator could write the alpha
            // back.
            if (Platform::Animator* animator = beneath->animator.Get())
                animator->SetEnabled(false);
            group->SetAlpha(0.0f);
            // Held weakly, because a hidden screen may be destroyed before the cover goes away.
            hidden.emplace_back(beneath);
        }
    }
}

void FullScreenCover::RestoreScreens(std::vector<Platform::WeakRef<UIScreenBase>>& hidden)
{
    for (const Platform::WeakRef<UIScreenBase>& entry : hidden)
    {
        UIScreenBase* screen = entry.Get();
        if (screen == nullptr)
            continue;
        // Restoring sets fixed values, animator enabled and alpha 1; the list carries references
        // only, not earlier values.
        if (Platform::Animator* animator = screen->animator.Get())
            animator->SetEnabled(true);
        if (Platform::UI::AlphaGroup* group = screen->canvasGroup.Get())
            group->SetAlpha(1.0f);
    }
    // Emptied so the next cover starts afresh and a second restore does nothing.
    hidden.clear();
}

}  // namespace UI::Components
