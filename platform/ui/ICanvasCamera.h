#pragma once

#include "platform/core/Math.h"

namespace Platform::UI
{

/// What the interface needs of a camera: the mapping between screen pixels (origin bottom-left) and the
/// world. The render layer's cameras are adapted to this, so the toolkit stays free of drawing code.
/// Screen-space canvases placed in front of a camera assume it is not rotated (the game's cameras never are).
class ICanvasCamera
{
public:
    virtual ~ICanvasCamera() = default;
    virtual Vector2 WorldToScreenPoint(Vector3 worldPoint) const = 0;
    /// The world point under a screen pixel, `depth` world units in front of the camera.
    virtual Vector3 ScreenToWorldPoint(Vector2 screenPoint, float depth) const = 0;
};

}  // namespace Platform::UI
