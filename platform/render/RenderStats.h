#pragma once

namespace Platform
{

/// What one frame submitted to a device; reset by BeginFrame. Tests read it to check batching.
struct RenderStats
{
    int GeometryCalls = 0;  ///< backend draw calls for shapes (SDL_RenderGeometry); one per batch, except that
                            ///< the software renderer splits a batch into runs of opaque and translucent shapes
    int Shapes = 0;         ///< shape submissions (a circle, a rectangle, a triangle list...)
    int Vertices = 0;
    int Indices = 0;
    int TextDraws = 0;      ///< DrawText calls that reached the target (not clipped away)
    int TextLines = 0;      ///< laid-out lines drawn; each is one cached texture copy
    int TextureDraws = 0;   ///< DrawTexture calls
    int ClipChanges = 0;    ///< times the effective clip rectangle changed
};

}  // namespace Platform
