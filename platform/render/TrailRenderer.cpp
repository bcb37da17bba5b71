/*
 * Samples the object's position on each LateUpdate and draws the kept points as a triangle ribbon
 * whose width and colour follow age. Sample stores its time in m_now, and Draw measures ages from
 * that, not from the moment of drawing. Draw and GetBounds add the object's current position to
 * the kept points, so the ribbon reaches the object between samples.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/SceneDrawContext.h"

#include <algorithm>

namespace Platform
{

TrailRenderer::TrailRenderer(std::size_t capacity) : Renderer(RendererKind::Trail), m_points(capacity) {}

void TrailRenderer::LateUpdate()
{
    Sample(Runtime::Current().GetClock().Time());
}

void TrailRenderer::Sample(double now)
{
    m_now = now;
    // Points are stored in the order they were sampled, so with rising times the expired ones sit
    // at the front and the loop can stop at the first young one.
    while (!m_points.IsEmpty() && now - m_points.Front().Time > static_cast<double>(m_time))
        m_points.PopFront();
    if (!m_emitting || !(m_time > 0.0f))
        return;
    const Vector3 position = GetTransform().GetPosition();
    if (m_points.IsEmpty() || Vector3::Distance(m_points.Back().Position, position) >= m_minVertexDistance)
        m_points.PushBack({position, now});
}

Bounds TrailRenderer::GetBounds() const
{
    Bounds bounds;
    if (m_points.IsEmpty())
        return bounds;
    bounds.Encapsulate(GetTransform().GetPosition());
    for (std::size_t i = 0; i < m_points.Size(); ++i)
        bounds.Encapsulate(m_points[i].Position);
    // Half the wider end pads x and y, as the ribbon may run in any direction: widths 0.1 and 0
    // add 0.05 per side.
    const float h = std::max(m_startWidth, m_endWidth) * 0.5f;
    bounds.Min -= Vector3{h, h, 0.0f};
    bounds.Max += Vector3{h, h, 0.0f};
    return bounds;
}

void TrailRenderer::Draw(SceneDrawContext& context) const
{
    if (m_points.IsEmpty() || !(m_time > 0.0f))
        return;
    // Walk from the object (index 0, the live head) back to the oldest point.
    const std::size_t count = m_points.Size() + 1;
    auto pointAt = [&](std::size_t i) {
        // With 3 kept points, index 1 reads slot 2 (the newest) and index 3 reads slot 0.
        return i == 0 ? GetTransform().GetPosition().XY() : m_points[m_points.Size() - i].Position.XY();
    };
    auto ageShare = [&](std::size_t i) {
        return i == 0 ? 0.0f : Mathf::Clamp01(static_cast<float>(m_now - m_points[m_points.Size() - i].Time) / m_time);
    };
    const Color tint = MaterialTint();
    std::vector<ColoredVertex>& vertices = context.Vertices;
    std::vector<int>& indices = context.Indices;
    vertices.clear();
    indices.clear();
    // Carried over from the previous point when neighbours coincide, so a zero direction does not
    // collapse the ribbon's width.
    Vector2 normal{0.0f, 1.0f};
    for (std::size_t i = 0; i < count; ++i)
    {
        // The direction spans both neighbours; at either end the point itself stands in for the
        // missing one.
        const Vector2 before = pointAt(i == 0 ? 0 : i - 1);
        const Vector2 after = pointAt(std::min(i + 1, count - 1));
        const Vector2 along = (after - before).Normalized();
        if (along.SqrMagnitude() > 0.0f)
            normal = {-along.y, along.x};
        const float t = ageShare(i);
        const float halfWidth = Mathf::LerpUnclamped(m_startWidth, m_endWidth, t) * 0.5f;
        const Color color = MultiplyColors(Color::Lerp(m_startColor, m_endColor, t), tint);
        const Vector2 p = pointAt(i);
        vertices.push_back({p + normal * halfWidth, color});
        vertices.push_back({p - normal * halfWidth, color});
        if (i == 0)
            continue;
        // Each point adds two vertices, so i = 2 gives base 2 and the triangles 2, 3, 4 and 3, 5,
        // 4.
        const int base = static_cast<int>(2 * (i - 1));
        indices.insert(indices.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
    }
    if (indices.empty())
        return;
    context.Device.SetTransform(context.LogicalFromWorld);
    context.Device.FillMesh(vertices, indices);
}

}  // namespace Platform
