#pragma once

#include "platform/core/Math.h"
#include "platform/render/Color32.h"

#include <span>
#include <vector>

namespace Platform
{

/// A vertex as callers hand it in: a point in the current transform's space and a float colour.
struct ColoredVertex
{
    Vector2 Position;
    Color Tint;
};

/// A vertex as the batch keeps it: already in target pixels.
struct BatchVertex
{
    float X = 0.0f;
    float Y = 0.0f;
    Color32 Tint;
};

/// Indexed triangles waiting to be drawn in one call. Clearing keeps the capacity, so a steady frame
/// refills the same storage without allocating.
class GeometryBatch final
{
public:
    void Clear()
    {
        m_vertices.clear();
        m_indices.clear();
    }
    bool IsEmpty() const { return m_indices.empty(); }
    int VertexCount() const { return static_cast<int>(m_vertices.size()); }
    int IndexCount() const { return static_cast<int>(m_indices.size()); }

    /// Returns the new vertex's index.
    int AddVertex(float x, float y, Color32 tint)
    {
        m_vertices.push_back({x, y, tint});
        return static_cast<int>(m_vertices.size()) - 1;
    }
    void AddTriangle(int a, int b, int c)
    {
        m_indices.push_back(a);
        m_indices.push_back(b);
        m_indices.push_back(c);
    }

    std::span<const BatchVertex> Vertices() const { return m_vertices; }
    std::span<const int> Indices() const { return m_indices; }

private:
    std::vector<BatchVertex> m_vertices;
    std::vector<int> m_indices;
};

}  // namespace Platform
