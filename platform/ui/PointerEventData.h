#pragma once

#include "platform/core/Math.h"

namespace Platform
{
class Camera;
class SceneObject;
}  // namespace Platform

namespace Platform::UI
{

/// One pointer (a finger, or the mouse as finger 0) as the event handlers see it. Positions are screen
/// pixels, origin bottom-left. The pointers are valid during the handler call only.
struct PointerEventData
{
    int FingerId = 0;
    Vector2 Position;
    /// Movement since the previous event of this pointer.
    Vector2 Delta;
    Vector2 PressPosition;
    bool IsDragging = false;
    /// What the pointer is over now: the topmost pointer target, or null.
    SceneObject* CurrentTarget = nullptr;
    /// The object that took the press (a down or click handler), or null.
    SceneObject* PressTarget = nullptr;
    /// The object that takes the drag, or null.
    SceneObject* DragTarget = nullptr;
    /// The camera of the canvas that took the press; null for overlay canvases. Convert positions with it.
    const Camera* PressCamera = nullptr;
};

}  // namespace Platform::UI
