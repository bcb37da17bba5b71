#pragma once

#include "platform/render/Affine2D.h"
#include "platform/render/GeometryBatch.h"

#include <vector>

namespace Platform
{

class RenderDevice;

/// What a renderer needs to draw itself through one camera.
struct SceneDrawContext
{
    RenderDevice& Device;
    /// World units (x, y) to the device's logical pixels (origin top-left, y down).
    Affine2D LogicalFromWorld;
    /// Logical pixels per world unit through this camera.
    float PixelsPerUnit = 1.0f;
    /// Scratch storage the scene renderer keeps between frames, so drawing allocates nothing once warm.
    std::vector<ColoredVertex>& Vertices;
    std::vector<int>& Indices;
};

}  // namespace Platform
