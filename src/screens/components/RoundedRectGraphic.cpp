/*
 * Builds a rounded rectangle as a triangle fan around its centre and tests touches against the
 * same outline. The setters only store a cleaned value and mark the vertices dirty; the geometry
 * itself is made in PopulateMesh. Drawing and hit test both read the current rect and take their
 * radius from EffectiveRadius, so the two shapes agree after a resize.
 */
#include "src/screens/components/RoundedRectGraphic.h"

#include "platform/core/Math.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace UI::Components
{

void RoundedRectGraphic::SetCornerRadius(float radius)
{
    // Infinity and NaN become 0, a square corner; an infinite radius would otherwise pass the
    // lower bound and draw as a capsule.
    m_cornerRadius = std::isfinite(radius) ? std::max(0.0f, radius) : 0.0f;
    SetVerticesDirty();
}

void RoundedRectGraphic::SetShade(float shade)
{
    m_shade = Platform::Mathf::Clamp01(shade);
    SetVerticesDirty();
}

float RoundedRectGraphic::EffectiveRadius(float width, float height) const
{
    // The limit is applied here and not to the stored value, so a rect that grows gets its corners
    // back: radius 24 gives 15 in a 100 x 30 rect and 24 again at 100 x 60.
    return std::min(m_cornerRadius, 0.5f * std::min(width, height));
}

bool RoundedRectGraphic::ContainsLocalPoint(Platform::Vector2 localPoint) const
{
    // Touches on the cut-off corners fall through, as the shape shows.
    const Platform::UI::UiRect rect = GetRectTransform().GetRect();
    const Platform::Vector2 half{rect.Width * 0.5f, rect.Height * 0.5f};
    const float x = std::fabs(localPoint.x - rect.Center().x);
    const float y = std::fabs(localPoint.y - rect.Center().y);
    if (x > half.x || y > half.y)
        return false;
    const float radius = EffectiveRadius(rect.Width, rect.Height);
    // Distances past the corner's centre, 0 along the straight sides. In a 100 x 60 rect with
    // radius 24 that centre lies at (26, 6) from the middle: an offset of (48, 28) gives 22 and
    // 22, and 968 > 576 misses; (48, 0) gives 484 and hits.
    const float dx = std::max(x - (half.x - radius), 0.0f);
    const float dy = std::max(y - (half.y - radius), 0.0f);
    return dx * dx + dy * dy <= radius * radius;
}

void RoundedRectGraphic::PopulateMesh(Platform::UI::UiMesh& mesh)
{
    const Platform::UI::UiRect rect = GetRectTransform().GetRect();
    // Written as a negated comparison so that a NaN size also stops here; past this point the tint
    // can divide by the height.
    if (!(rect.Width > 0.0f) || !(rect.Height > 0.0f))
        return;
    const float radius = EffectiveRadius(rect.Width, rect.Height);
    const float bottom = rect.Y;
    const float height = rect.Height;
    const auto tint = [&](float y) {
        // Linear in y, so the fan's interpolation reproduces the gradient exactly.
        const float darken = m_shade * (1.0f - (y - bottom) / height);
        const float light = 1.0f - darken;
        return Platform::Color{light, light, light, 1.0f};
    };

    const Platform::Vector2 centre{rect.X + rect.Width * 0.5f, rect.Y + rect.Height * 0.5f};
    // The indices below name the centre as vertex 0, so the mesh has to arrive empty.
    mesh.Vertices.push_back({centre, tint(centre.y)});
    // Corner centres counter-clockwise from the lower right, each swept through its quarter turn.
    const Platform::Vector2 corners[4] = {{rect.X + rect.Width - radius, rect.Y + radius},
                                          {rect.X + rect.Width - radius, rect.Y + rect.Height - radius},
                                          {rect.X + radius, rect.Y + rect.Height - radius},
                                          {rect.X + radius, rect.Y + radius}};
    constexpr float QuarterTurn = 1.57079632679f;
    for (int corner = 0; corner < 4; ++corner)
    {
        const float startAngle = -QuarterTurn + static_cast<float>(corner) * QuarterTurn;
        // Both ends are included, 11 points a corner; the straight sides come from joining one
        // corner's last point to the next one's first.
        for (int step = 0; step <= CornerSegments; ++step)
        {
            const float angle = startAngle + QuarterTurn * static_cast<float>(step) / static_cast<float>(CornerSegments);
            const Platform::Vector2 point{corners[corner].x + radius * std::cos(angle), corners[corner].y + radius * std::sin(angle)};
            mesh.Vertices.push_back({point, tint(point.y)});
        }
    }
    const int rim = static_cast<int>(mesh.Vertices.size()) - 1;
    // With 44 rim points the last triangle is 0, 44, 1: the modulo closes the fan.
    for (int i = 0; i < rim; ++i)
        mesh.Indices.insert(mesh.Indices.end(), {0, 1 + i, 1 + (i + 1) % rim});
}

}  // namespace UI::Components
