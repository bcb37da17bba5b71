#pragma once

#include "platform/core/Math.h"
#include "platform/render/Affine2D.h"
#include "platform/render/GeometryBatch.h"
#include "platform/render/PixelRect.h"

#include <span>
#include <vector>

namespace Platform
{

enum class GradientDirection
{
    Vertical,    ///< `from` along the rectangle's Y edge, `to` along Y + Height
    Horizontal,  ///< `from` along X, `to` along X + Width
};

/// Turns shapes into triangles in a batch, mapping every point through one transform.
/// Degenerate input (non-positive or non-finite sizes, fewer than three points) adds nothing.
class ShapeTessellator final
{
public:
    explicit ShapeTessellator(GeometryBatch& batch) : m_batch(batch) {}

    void SetTransform(const Affine2D& targetFromLocal);
    const Affine2D& Transform() const { return m_transform; }

    /// Segments for a full circle of `radius` local units, from its size on the target:
    /// enough that no chord strays more than a third of a pixel from the true edge.
    int CircleSegments(float radius) const;

    /// Throw std::invalid_argument / std::out_of_range for lists that do not make whole triangles.
    static void CheckTriangles(std::span<const ColoredVertex> vertices);
    static void CheckMesh(std::span<const ColoredVertex> vertices, std::span<const int> indices);

    void Triangles(std::span<const ColoredVertex> vertices);
    void Mesh(std::span<const ColoredVertex> vertices, std::span<const int> indices);
    void ConvexPolygon(std::span<const Vector2> points, Color32 tint);
    void Rect(const PixelRect& rect, Color32 tint);
    void GradientRect(const PixelRect& rect, Color32 from, Color32 to, GradientDirection direction);
    void RoundedRect(const PixelRect& rect, float radius, Color32 tint);
    void Circle(Vector2 centre, float radius, Color32 tint);
    void Line(Vector2 from, Vector2 to, float thickness, Color32 tint);
    /// Outer edge at `radius`, inner edge `thickness` further in; a ring thicker than its radius is a disc.
    void Ring(Vector2 centre, float radius, float thickness, Color32 tint);

private:
    int AddPoint(Vector2 local, Color32 tint);
    void Fan(Vector2 centre, std::span<const Vector2> perimeter, Color32 tint);

    GeometryBatch& m_batch;
    Affine2D m_transform;
    float m_scale = 1.0f;
    std::vector<Vector2> m_points;  // reused outline storage for rounded rectangles
};

}  // namespace Platform
