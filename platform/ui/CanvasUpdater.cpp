/*
 * Runs the interface update in a fixed order: root canvases are placed, their trees are synced and
 * checked for changed layout inputs, then the queued rebuilds run. Nested canvases are reached
 * through the tree walk of their root.
 */
#include "platform/ui/CanvasUpdater.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace Platform::UI
{

void CanvasUpdater::UpdateAll()
{
    // Stands in as the screen size when there is no current runtime.
    Vector2 screen{1080.0f, 1920.0f};
    if (Runtime* runtime = Runtime::TryCurrent())
        screen = {static_cast<float>(runtime->GetDevice().ScreenWidth()),
                  static_cast<float>(runtime->GetDevice().ScreenHeight())};
    const std::vector<Canvas*>& canvases = Canvas::EnabledCanvases();
    // Index loop: nothing here runs game code, but the list must not be held across a change anyway.
    for (std::size_t i = 0; i < canvases.size(); ++i)
    {
        Canvas& canvas = *canvases[i];
        if (!canvas.IsRootCanvas())
            continue;
        canvas.UpdatePlacement(screen);
        SyncTree(canvas.GetSceneObject());
    }
    // Comes after the loop so that layouts marked under different canvases are queued before
    // rebuilding starts.
    LayoutRebuilder::RebuildPending();
}

void CanvasUpdater::SyncTree(const SceneObject& object)
{
    // Returning here leaves out the whole subtree.
    if (!object.IsActiveInHierarchy())
        return;
    if (const RectTransform* rect = RectTransform::Of(object))
    {
        // Runs before the watchers are asked, since a watcher such as ContentSizeFitter compares
        // the rect's current size.
        rect->Sync();
        for (std::size_t i = 0; i < object.GetComponentCount(); ++i)
        {
            Component& component = object.GetComponentAt(i);
            const auto* watcher = dynamic_cast<const ILayoutWatcher*>(&component);
            if (watcher != nullptr && component.IsActiveAndEnabled() && watcher->LayoutInputsChanged())
                LayoutRebuilder::MarkLayoutForRebuild(*rect);
        }
    }
    for (std::size_t i = 0; i < object.GetChildCount(); ++i)
        SyncTree(object.GetChild(i));
}

}  // namespace Platform::UI
