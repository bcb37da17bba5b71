#pragma once

#include "platform/core/WeakRef.h"
#include "platform/ui/RectTransform.h"

#include <vector>

namespace Platform::UI
{

/// Runs layout: sizes are calculated children first (a group sums its children), then controllers place
/// parents before children (a child fills the space its parent gave it); all horizontal before vertical,
/// because a wrapped text's height depends on the width it was given.
///
/// Layout does not run every frame: a change marks its layout root dirty, and the canvases' update rebuilds
/// the dirty roots once, parents first. Between rebuilds the controlled rects can be moved freely.
class LayoutRebuilder final
{
public:
    /// Queues the outermost layout group above `rect` (through parents that are layout groups), or `rect`
    /// itself when it has a layout controller; nothing when neither applies.
    static void MarkLayoutForRebuild(const RectTransform& rect);
    /// Rebuilds `rect`'s subtree now.
    static void ForceRebuildLayoutImmediate(const RectTransform& rect);
    /// Rebuilds every queued root that is still alive and active, parents first. Returns how many ran.
    static int RebuildPending();
    static bool HasPending();
    /// Drops the queue, for tests that reuse the process.
    static void ClearPending();

private:
    static void CalculateHorizontal(const RectTransform& rect);
    static void CalculateVertical(const RectTransform& rect);
    static void ControlHorizontal(const RectTransform& rect);
    static void ControlVertical(const RectTransform& rect);
    static void RememberInputs(const RectTransform& rect);
};

}  // namespace Platform::UI
