#pragma once

namespace Platform
{
class SceneObject;
}

namespace Platform::UI
{

/// The canvases' once-a-frame update (and "update all canvases now"): places the root canvases over the
/// screen, lets every rect take over Transform moves and re-parents, queues the layouts whose inputs
/// changed, and rebuilds the queued layouts.
class CanvasUpdater final
{
public:
    static void UpdateAll();
    /// The sync and change detection for one subtree; inactive objects are skipped.
    static void SyncTree(const SceneObject& object);
};

}  // namespace Platform::UI
