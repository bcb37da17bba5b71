/*
 * Breaks shapes into vertices and index triples appended to a shared batch, with each point
 * passing through the current transform on its way in. Curves are split according to their size on
 * the target rather than in local units, so the transform must be set before a shape is added.
 * Caller-supplied triangle lists and meshes are checked before anything is appended, while
 * unusable sizes make the other shapes return early.
 */
#include "platform/render/ShapeTessellator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Platform
{

namespace
{
// Largest gap allowed between a chord and the true arc, in target pixels.
constexpr float EdgeTolerancePixels = 0.33f;
constexpr int MinCircleSegments = 8;
constexpr int MaxCircleSegments = 256;

// NaN fails the comparison and infinity fails isfinite, so neither reaches the geometry.
bool IsPositive(float v) { return v > 0.0f && std::isfinite(v); }

bool IsDrawable(const PixelRect& rect)
{
    return IsPositive(rect.Width) && IsPositive(rect.Height) && std::isfinite(rect.X) && std::isfinite(rect.Y);
}
}  // namespace

void ShapeTessellator::SetTransform(const Affine2D& targetFromLocal)
{
    m_transform = targetFromLocal;
    // Cached for CircleSegments and RoundedRect; it has to change together with the transform.
    m_scale = targetFromLocal.UniformScale();
}

int ShapeTessellator::CircleSegments(float radius) const
{
    const float pixels = radius * m_scale;
    // Written as a negation so that NaN also takes the minimum. Beyond this point the acos
    // argument lies between 0.67 and 1, inside its domain.
    if (!(pixels > 1.0f))
        return MinCircleSegments;
    // A chord over angle 2*pi/n misses the arc by r * (1 - cos(pi / n)).
    const double perSegment = std::acos(1.0 - EdgeTolerancePixels / static_cast<double>(pixels));
    // At 100 pixels the half angle is acos(0.9967), about 0.0813, and pi divided by that rounds up
    // to 39 segments, which the next step raises to 40.
    const int segments = Mathf::TruncToInt32(std::ceil(static_cast<double>(Mathf::Pi) / perSegment));
    // Multiples of four keep circles and rounded corners symmetric about both axes.
    const int rounded = (std::clamp(segments, MinCircleSegments, MaxCircleSegments) + 3) / 4 * 4;
    return rounded;
}

// Returns the vertex's index in the batch, which is what AddTriangle takes.
int ShapeTessellator::AddPoint(Vector2 local, Color32 tint)
{
    const Vector2 p = m_transform.Apply(local);
    return m_batch.AddVertex(p.x, p.y, tint);
}

void ShapeTessellator::CheckTriangles(std::span<const ColoredVertex> vertices)
{
    if (vertices.size() % 3 != 0)
        throw std::invalid_argument("Triangle list length must be a multiple of 3");
}

void ShapeTessellator::CheckMesh(std::span<const ColoredVertex> vertices, std::span<const int> indices)
{
    if (indices.size() % 3 != 0)
        throw std::invalid_argument("Mesh index count must be a multiple of 3");
    for (const int index : indices)
    {
        if (index < 0 || static_cast<std::size_t>(index) >= vertices.size())
            throw std::out_of_range("Mesh index outside its vertices");
    }
}

void ShapeTessellator::Triangles(std::span<const ColoredVertex> vertices)
{
    // Checked before the first point is added, so a bad list throws with the batch unchanged.
    CheckTriangles(vertices);
    for (const ColoredVertex& vertex : vertices)
        AddPoint(vertex.Position, Color32::From(vertex.Tint));
    // The new vertices are the last ones in the batch: after adding 6 to 10 the count is 16, and
    // the triangles are (10, 11, 12) and (13, 14, 15).
    const int last = m_batch.VertexCount();
    for (int i = last - static_cast<int>(vertices.size()); i < last; i += 3)
        m_batch.AddTriangle(i, i + 1, i + 2);
}

void ShapeTessellator::Mesh(std::span<const ColoredVertex> vertices, std::span<const int> indices)
{
    CheckMesh(vertices, indices);
    // Mesh indices count from the mesh's own first vertex, so they are shifted by what the batch
    // already holds: with 10 vertices present, index 2 becomes 12.
    const int first = m_batch.VertexCount();
    for (const ColoredVertex& vertex : vertices)
        AddPoint(vertex.Position, Color32::From(vertex.Tint));
    for (std::size_t i = 0; i < indices.size(); i += 3)
        m_batch.AddTriangle(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
}

// Fans out from the first point, giving two triangles fewer than points: five points make (0, 1,
// 2), (0, 2, 3) and (0, 3, 4). An outline that is not convex would be filled outside its edges.
void ShapeTessellator::ConvexPolygon(std::span<const Vector2> points, Color32 tint)
{
    if (points.size() < 3)
        return;
    const int first = AddPoint(points[0], tint);
    int previous = AddPoint(points[1], tint);
    for (std::size_t i = 2; i < points.size(); ++i)
    {
        const int current = AddPoint(points[i], tint);
        m_batch.AddTriangle(first, previous, current);
        previous = current;
    }
}

void ShapeTessellator::Rect(const PixelRect& rect, Color32 tint)
{
    GradientRect(rect, tint, tint, GradientDirection::Vertical);
}

void ShapeTessellator::GradientRect(const PixelRect& rect, Color32 from, Color32 to, GradientDirection direction)
{
    if (!IsDrawable(rect))
        return;
    // The top left corner is `from` and the bottom right is `to` in both directions; only the
    // other two corners depend on this.
    const bool vertical = direction == GradientDirection::Vertical;
    const int topLeft = AddPoint({rect.X, rect.Y}, from);
    const int topRight = AddPoint({rect.Right(), rect.Y}, vertical ? from : to);
    const int bottomRight = AddPoint({rect.Right(), rect.Bottom()}, to);
    const int bottomLeft = AddPoint({rect.X, rect.Bottom()}, vertical ? to : from);
    m_batch.AddTriangle(topLeft, topRight, bottomRight);
    m_batch.AddTriangle(topLeft, bottomRight, bottomLeft);
}

void ShapeTessellator::RoundedRect(const PixelRect& rect, float radius, Color32 tint)
{
    if (!IsDrawable(rect))
        return;
    // The radius stops at half the shorter side, where neighbouring arcs meet: a 100x40 rectangle
    // asked for radius 30 gets 20. A negative or non-finite radius becomes 0.
    const float r = std::isfinite(radius) ? std::clamp(radius, 0.0f, std::min(rect.Width, rect.Height) * 0.5f) : 0.0f;
    // Rounding of less than half a target pixel would hardly show, so a plain rectangle with four
    // vertices is used.
    if (r * m_scale < 0.5f)
    {
        Rect(rect, tint);
        return;
    }

    const int perCorner = std::max(CircleSegments(r) / 4, 2);
    // Corner centres in drawing order, each with the angle its quarter arc starts at (y grows downwards).
    const Vector2 centres[4] = {{rect.Right() - r, rect.Bottom() - r},
                                {rect.X + r, rect.Bottom() - r},
                                {rect.X + r, rect.Y + r},
                                {rect.Right() - r, rect.Y + r}};
    m_points.clear();
    for (int corner = 0; corner < 4; ++corner)
    {
        // Both ends of the arc are included, so 10 steps give 11 points; the straight sides are
        // the gaps between one arc's end and the next one's start.
        for (int step = 0; step <= perCorner; ++step)
        {
            // Each corner covers a quarter turn. Corner 1 at step 5 of 10 gives 1.5 quarter turns,
            // or 135 degrees, which points left and down, as the bottom left corner needs.
            const float angle = (static_cast<float>(corner) + static_cast<float>(step) / static_cast<float>(perCorner)) *
                                Mathf::Pi * 0.5f;
            m_points.push_back(centres[corner] + Vector2{std::cos(angle), std::sin(angle)} * r);
        }
    }
    Fan({rect.X + rect.Width * 0.5f, rect.Y + rect.Height * 0.5f}, m_points, tint);
}

void ShapeTessellator::Fan(Vector2 centre, std::span<const Vector2> perimeter, Color32 tint)
{
    const int middle = AddPoint(centre, tint);
    const int first = m_batch.VertexCount();
    for (const Vector2& point : perimeter)
        AddPoint(point, tint);
    const int count = static_cast<int>(perimeter.size());
    // The modulo joins the last perimeter point back to the first and closes the outline.
    for (int i = 0; i < count; ++i)
        m_batch.AddTriangle(middle, first + i, first + (i + 1) % count);
}

void ShapeTessellator::Circle(Vector2 centre, float radius, Color32 tint)
{
    if (!IsPositive(radius) || !std::isfinite(centre.x) || !std::isfinite(centre.y))
        return;
    const int segments = CircleSegments(radius);
    // The same layout as Fan, written straight to the batch without an outline buffer.
    const int middle = AddPoint(centre, tint);
    const int first = m_batch.VertexCount();
    const float step = 2.0f * Mathf::Pi / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i)
    {
        const float angle = step * static_cast<float>(i);
        AddPoint(centre + Vector2{std::cos(angle), std::sin(angle)} * radius, tint);
    }
    for (int i = 0; i < segments; ++i)
        m_batch.AddTriangle(middle, first + i, first + (i + 1) % segments);
}

void ShapeTessellator::Line(Vector2 from, Vector2 to, float thickness, Color32 tint)
{
    if (!IsPositive(thickness))
        return;
    const Vector2 along = to - from;
    const float length = along.Magnitude();
    // Rejects a line of no length, which has no direction, and also non-finite end points, since
    // they make the length non-finite.
    if (!IsPositive(length))
        return;
    // A perpendicular of half the thickness: from (0, 0) to (10, 0) with thickness 4 it is (0, 2),
    // so the line covers y from -2 to 2. The ends are cut flat at the given points.
    const Vector2 side = Vector2{-along.y, along.x} * (thickness * 0.5f / length);
    const int a = AddPoint(from + side, tint);
    const int b = AddPoint(to + side, tint);
    const int c = AddPoint(to - side, tint);
    const int d = AddPoint(from - side, tint);
    m_batch.AddTriangle(a, b, c);
    m_batch.AddTriangle(a, c, d);
}

void ShapeTessellator::Ring(Vector2 centre, float radius, float thickness, Color32 tint)
{
    if (!IsPositive(radius) || !IsPositive(thickness))
        return;
    const float inner = radius - thickness;
    // With no hole left, as for radius 10 and thickness 10, the ring is drawn as a disc.
    if (!(inner > 0.0f))
    {
        Circle(centre, radius, tint);
        return;
    }
    const int segments = CircleSegments(radius);
    const int first = m_batch.VertexCount();
    const float step = 2.0f * Mathf::Pi / static_cast<float>(segments);
    // Outer and inner points alternate, so segment i has its outer point at first + 2i and its
    // inner point right after it.
    for (int i = 0; i < segments; ++i)
    {
        const Vector2 direction{std::cos(step * static_cast<float>(i)), std::sin(step * static_cast<float>(i))};
        AddPoint(centre + direction * radius, tint);
        AddPoint(centre + direction * inner, tint);
    }
    for (int i = 0; i < segments; ++i)
    {
        const int outer = first + 2 * i;
        // Wraps round to close the ring: with 8 segments, the last one joins offsets 14 and 15 to
        // 0 and 1.
        const int nextOuter = first + 2 * ((i + 1) % segments);
        m_batch.AddTriangle(outer, nextOuter, outer + 1);
        m_batch.AddTriangle(outer + 1, nextOuter, nextOuter + 1);
    }
}

}  // namespace Platform
