#pragma once

#include "platform/render/GeometryBatch.h"

#include <vector>

namespace Platform::UI
{

/// Triangles in a graphic's own rect space (canvas units, y up). Clearing keeps the storage, so a mesh
/// rebuilt every frame (interface particles) does not allocate once it has grown.
struct UiMesh
{
    std::vector<ColoredVertex> Vertices;
    std::vector<int> Indices;

    void Clear()
    {
        Vertices.clear();
        Indices.clear();
    }
    /// Corners counter-clockwise from the lower left.
    void AddQuad(Vector2 lowerLeft, Vector2 lowerRight, Vector2 upperRight, Vector2 upperLeft, const Color& tint)
    {
        const int first = static_cast<int>(Vertices.size());
        Vertices.push_back({lowerLeft, tint});
        Vertices.push_back({lowerRight, tint});
        Vertices.push_back({upperRight, tint});
        Vertices.push_back({upperLeft, tint});
        Indices.insert(Indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
};

}  // namespace Platform::UI
