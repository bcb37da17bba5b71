#pragma once

#include "platform/core/Math.h"
#include "platform/render/PixelRect.h"

namespace Platform
{

/// Where a fixed logical target sits inside a real output of another shape: scaled to fit whole,
/// centred, with bars on the two sides that are too long.
struct Letterbox
{
    float Scale = 1.0f;
    Vector2 Offset;     ///< output position of the logical origin
    IntRect Viewport;   ///< the output pixels the logical target covers

    Vector2 ToOutput(Vector2 logical) const { return logical * Scale + Offset; }
    Vector2 ToLogical(Vector2 output) const { return (output - Offset) / Scale; }

    /// An output with no area gets scale 1 and an empty viewport, so mappings stay finite.
    static Letterbox Fit(Vector2 logicalSize, int outputWidth, int outputHeight);
};

}  // namespace Platform
