#pragma once

#include "platform/core/Math.h"

#include <vector>

namespace Platform::UI
{

class Canvas;
class Graphic;

/// What a screen pixel hits: the topmost pointer target and the root canvas it is on.
struct UiHit
{
    Graphic* Target = nullptr;  ///< valid during the call that asked
    Canvas* RootCanvas = nullptr;
};

/// Hit tests through the live tree. Canvases are tried from the one drawn last; inside a canvas later
/// siblings lie over earlier ones and children over their parent, exactly the reverse of drawing. Only
/// active, enabled graphics marked as pointer targets count; alpha groups that let the pointer through,
/// canvases with pointer input off and rect masks that do not cover the pixel leave their subtrees out.
class UiRaycaster final
{
public:
    /// The enabled root canvases in drawing order, into `result` (cleared first; its storage is reused).
    static void SortedRootCanvases(std::vector<Canvas*>& result);
    static UiHit Raycast(Vector2 screenPoint, const std::vector<Canvas*>& sortedCanvases);
};

}  // namespace Platform::UI
