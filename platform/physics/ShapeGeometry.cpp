/*
 * Answers overlap, containment, closest-point and ray questions about placed circles, boxes and
 * edges, and computes their bounds. The public functions choose a helper by shape kind. Boxes are
 * handled by projecting onto their unit axes, edges by running a test over their segments in turn.
 * No state is kept between calls, and the exact tests do not read a shape's Bounds.
 */
#include "platform/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

namespace Platform
{
namespace
{
// Below this a segment counts as a point and a ray as parallel to a side.
constexpr float Tiny = 1e-12f;
// Two edges closer than this touch: their tests end in subtractions that rarely give exactly 0.
constexpr float EdgeTouchSq = 1e-12f;

// Positive when b lies counter-clockwise of a: (1, 0) with (0, 1) gives 1. Zero means parallel.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
Vector2 Perp(Vector2 v) { return {-v.y, v.x}; }

// Projects p onto the line and clamps to the ends. With a (0, 0), b (4, 0) and p (6, 3), t is 24 /
// 16 = 1.5, clamped to 1, so the answer is b.
Vector2 ClosestOnSegment(Vector2 a, Vector2 b, Vector2 p)
{
    const Vector2 ab = b - a;
    const float lengthSq = Vector2::Dot(ab, ab);
    if (lengthSq <= Tiny)
        return a;
    const float t = std::clamp(Vector2::Dot(p - a, ab) / lengthSq, 0.0f, 1.0f);
    return a + ab * t;
}

float SegmentPointDistanceSq(Vector2 a, Vector2 b, Vector2 p) { return (ClosestOnSegment(a, b, p) - p).SqrMagnitude(); }

// Walks an edge's segments; a single point is a segment of length 0.
template <class F>
bool AnySegment(const WorldShape& edge, F&& test)
{
    const std::size_t count = edge.Points.size();
    if (count == 0)
        return false;
    if (count == 1)
        return test(edge.Points[0], edge.Points[0]);
    // A test that returns true ends the walk, so callers that must see every segment, such as
    // RaycastEdge, return false throughout.
    for (std::size_t i = 0; i + 1 < count; ++i)
        if (test(edge.Points[i], edge.Points[i + 1]))
            return true;
    return false;
}

// The dot products are true coordinates only because the axes are unit length and perpendicular.
Vector2 BoxLocal(const WorldShape& box, Vector2 p)
{
    const Vector2 d = p - box.Centre;
    return {Vector2::Dot(d, box.AxisX), Vector2::Dot(d, box.AxisY)};
}

// Clamps in the box's own frame, then turns the result back to world space. Half must not be
// negative, or std::clamp gets its limits the wrong way round.
Vector2 BoxClosest(const WorldShape& box, Vector2 p)
{
    const Vector2 local = BoxLocal(box, p);
    const float x = std::clamp(local.x, -box.Half.x, box.Half.x);
    const float y = std::clamp(local.y, -box.Half.y, box.Half.y);
    return box.Centre + box.AxisX * x + box.AxisY * y;
}

// Half the length of the box's shadow on a unit axis: half extents (2, 1) give 2 along AxisX, and
// about 2.12 along the diagonal between the two axes.
float BoxExtentAlong(const WorldShape& box, Vector2 axis)
{
    return box.Half.x * std::fabs(Vector2::Dot(box.AxisX, axis)) + box.Half.y * std::fabs(Vector2::Dot(box.AxisY, axis));
}

// Separating axis test: two boxes are apart exactly when their shadows leave a gap on one of the
// four side directions. The strict comparison lets touching boxes overlap.
bool BoxesOverlap(const WorldShape& a, const WorldShape& b)
{
    const Vector2 between = b.Centre - a.Centre;
    for (Vector2 axis : {a.AxisX, a.AxisY, b.AxisX, b.AxisY})
        if (std::fabs(Vector2::Dot(between, axis)) > BoxExtentAlong(a, axis) + BoxExtentAlong(b, axis))
            return false;
    return true;
}

bool SeparatedOn(const WorldShape& box, Vector2 a, Vector2 b, Vector2 axis)
{
    const float centre = Vector2::Dot(box.Centre, axis);
    const float extent = BoxExtentAlong(box, axis);
    const float s0 = Vector2::Dot(a, axis);
    const float s1 = Vector2::Dot(b, axis);
    return std::max(s0, s1) < centre - extent || std::min(s0, s1) > centre + extent;
}

// The segment's normal is needed besides the box axes. For an upright box of half (1, 1) at the
// origin and a segment from (0, 3) to (3, 0), both box axes show an overlap, but along the normal
// the segment lies at 2.12 and the box reaches only 1.41.
bool SegmentOverlapsBox(const WorldShape& box, Vector2 a, Vector2 b)
{
    if (SeparatedOn(box, a, b, box.AxisX) || SeparatedOn(box, a, b, box.AxisY))
        return false;
    const Vector2 along = b - a;
    // A point has no direction to take a normal from, and the two box axes have already settled
    // it.
    if (along.SqrMagnitude() <= Tiny)
        return true;
    return !SeparatedOn(box, a, b, Perp(along).Normalized());
}

bool SegmentsTouch(Vector2 a, Vector2 b, Vector2 c, Vector2 d)
{
    const float o1 = Cross(b - a, c - a);
    const float o2 = Cross(b - a, d - a);
    const float o3 = Cross(d - c, a - c);
    const float o4 = Cross(d - c, b - c);
    // Each sign tells which side of one segment an end of the other lies on. Opposite signs in
    // both pairs mean a proper crossing.
    if (((o1 < 0.0f && o2 > 0.0f) || (o1 > 0.0f && o2 < 0.0f)) && ((o3 < 0.0f && o4 > 0.0f) || (o3 > 0.0f && o4 < 0.0f)))
        return true;
    // Without a proper crossing the shortest gap lies at one of the four ends. This also covers
    // shared ends, overlapping collinear segments and segments of length 0.
    const float nearest = std::min({SegmentPointDistanceSq(a, b, c), SegmentPointDistanceSq(a, b, d),
                                    SegmentPointDistanceSq(c, d, a), SegmentPointDistanceSq(c, d, b)});
    return nearest <= EdgeTouchSq;
}

bool CircleOverlaps(Vector2 centre, float radius, const WorldShape& other)
{
    const float radiusSq = radius * radius;
    switch (other.Kind)
    {
    case ShapeKind::Circle:
    {
        const float reach = radius + other.Radius;
        return (other.Centre - centre).SqrMagnitude() <= reach * reach;
    }
    case ShapeKind::Box:
        return (BoxClosest(other, centre) - centre).SqrMagnitude() <= radiusSq;
    case ShapeKind::Edge:
        return AnySegment(other, [&](Vector2 a, Vector2 b) { return SegmentPointDistanceSq(a, b, centre) <= radiusSq; });
    }
    return false;
}

// Solves t * t + 2 * b * t + c = 0 for the nearer root, which needs a unit direction. From (0, 0)
// along (1, 0) to a circle of radius 1 at (5, 0): c = 24, b = -5, the discriminant is 1 and t = 4.
bool RaycastCircle(const WorldShape& circle, Vector2 origin, Vector2 direction, float maxDistance, float& distance,
                   Vector2& normal)
{
    const Vector2 m = origin - circle.Centre;
    const float c = Vector2::Dot(m, m) - circle.Radius * circle.Radius;
    if (c <= 0.0f)
    {
        distance = 0.0f;
        normal = -direction;
        return true;
    }
    const float b = Vector2::Dot(m, direction);
    const float discriminant = b * b - c;
    // The origin is outside by now, so a positive b means the ray is heading away; a negative
    // discriminant means its line passes by.
    if (b > 0.0f || discriminant < 0.0f)
        return false;
    const float t = -b - std::sqrt(discriminant);
    if (!(t <= maxDistance))
        return false;
    // Rounding can bring t just below 0 when the origin is almost on the circle.
    distance = std::max(t, 0.0f);
    normal = (origin + direction * distance - circle.Centre).Normalized();
    return true;
}

// Clips the ray against the two pairs of sides in the box's frame. For half (1, 1) at the origin
// and a ray from (-3, 0) along AxisX, x gives near 2 and far 4, y is parallel and inside, so the
// hit is at 2 with normal -AxisX.
bool RaycastBox(const WorldShape& box, Vector2 origin, Vector2 direction, float maxDistance, float& distance,
                Vector2& normal)
{
    const Vector2 localOrigin = BoxLocal(box, origin);
    const float o[2] = {localOrigin.x, localOrigin.y};
    const float d[2] = {Vector2::Dot(direction, box.AxisX), Vector2::Dot(direction, box.AxisY)};
    const float h[2] = {box.Half.x, box.Half.y};
    if (std::fabs(o[0]) <= h[0] && std::fabs(o[1]) <= h[1])
    {
        distance = 0.0f;
        normal = -direction;
        return true;
    }
    // The origin is outside here, so a ray that hits must still enter at least one pair of sides;
    // that lifts enter above 0 and sets the normal.
    float enter = 0.0f;
    float leave = maxDistance;
    Vector2 enterNormal;
    const Vector2 axes[2] = {box.AxisX, box.AxisY};
    for (int i = 0; i < 2; ++i)
    {
        // Dividing by a direction this small is useless: the ray either stays between these sides
        // or never gets between them.
        if (std::fabs(d[i]) < Tiny)
        {
            if (std::fabs(o[i]) > h[i])
                return false;
            continue;
        }
        float near = (-h[i] - o[i]) / d[i];
        float far = (h[i] - o[i]) / d[i];
        if (near > far)
            std::swap(near, far);
        // The pair entered last is where the ray meets the box, so it supplies the normal. On an
        // exact corner tie the first axis keeps it.
        if (near > enter)
        {
            enter = near;
            // The side facing the ray: against the direction of travel along this axis.
            enterNormal = d[i] > 0.0f ? -axes[i] : axes[i];
        }
        leave = std::min(leave, far);
        // Leaving one pair before entering the other is a miss. As leave starts at maxDistance, a
        // box out of range fails here too.
        if (!(enter <= leave))
            return false;
    }
    distance = enter;
    normal = enterNormal;
    return true;
}

// Solves origin + direction * t = a + along * s. From (0, 0) along (1, 0) to the segment (2, -1)
// to (2, 3): the denominator is 4, t = 8 / 4 = 2 and s = 1 / 4, a hit at (2, 0).
bool RaycastEdge(const WorldShape& edge, Vector2 origin, Vector2 direction, float maxDistance, float& distance,
                 Vector2& normal)
{
    bool found = false;
    float best = maxDistance;
    AnySegment(edge, [&](Vector2 a, Vector2 b) {
        const Vector2 along = b - a;
        const float denominator = Cross(direction, along);
        if (std::fabs(denominator) < Tiny)
            return false;  // parallel, or a single point: a line has nothing to cross
        const Vector2 w = a - origin;
        const float t = Cross(w, along) / denominator;
        const float s = Cross(w, direction) / denominator;
        // Shrinking best leaves the nearest hit. At equal distance, as on a shared corner, the
        // later segment's normal wins.
        if (t >= 0.0f && t <= best && s >= 0.0f && s <= 1.0f)
        {
            best = t;
            found = true;
            const Vector2 side = Perp(along).Normalized();
            normal = Vector2::Dot(side, direction) > 0.0f ? -side : side;
        }
        return false;
    });
    // On a miss, distance and normal keep the caller's values.
    if (found)
        distance = best;
    return found;
}
}  // namespace

bool ShapeGeometry::Overlaps(const WorldShape& a, const WorldShape& b)
{
    // Relies on the enum order Circle, Box, Edge: with the lower kind first, six pairings remain
    // instead of nine. The swap happens at most once.
    if (a.Kind > b.Kind)
        return Overlaps(b, a);
    if (a.Kind == ShapeKind::Circle)
        return CircleOverlaps(a.Centre, a.Radius, b);
    if (a.Kind == ShapeKind::Box)
    {
        if (b.Kind == ShapeKind::Box)
            return BoxesOverlap(a, b);
        return AnySegment(b, [&](Vector2 p, Vector2 q) { return SegmentOverlapsBox(a, p, q); });
    }
    return AnySegment(a, [&](Vector2 p, Vector2 q) {
        return AnySegment(b, [&](Vector2 r, Vector2 s) { return SegmentsTouch(p, q, r, s); });
    });
}

bool ShapeGeometry::OverlapsCircle(const WorldShape& shape, Vector2 centre, float radius)
{
    // A negative radius must be refused here, since squaring would make it count as positive.
    return radius >= 0.0f && CircleOverlaps(centre, radius, shape);
}

bool ShapeGeometry::ContainsPoint(const WorldShape& shape, Vector2 point)
{
    switch (shape.Kind)
    {
    case ShapeKind::Circle:
        return (point - shape.Centre).SqrMagnitude() <= shape.Radius * shape.Radius;
    case ShapeKind::Box:
    {
        const Vector2 local = BoxLocal(shape, point);
        return std::fabs(local.x) <= shape.Half.x && std::fabs(local.y) <= shape.Half.y;
    }
    case ShapeKind::Edge:
        // An edge has no area, so the point must lie within 1e-6 units of a segment, the square
        // root of the tolerance.
        return AnySegment(shape, [&](Vector2 a, Vector2 b) { return SegmentPointDistanceSq(a, b, point) <= EdgeTouchSq; });
    }
    return false;
}

Vector2 ShapeGeometry::ClosestPoint(const WorldShape& shape, Vector2 point)
{
    switch (shape.Kind)
    {
    case ShapeKind::Circle:
    {
        const Vector2 away = point - shape.Centre;
        const float distanceSq = away.SqrMagnitude();
        // Returning here also keeps the division below away from a distance of 0.
        if (distanceSq <= shape.Radius * shape.Radius)
            return point;
        return shape.Centre + away * (shape.Radius / std::sqrt(distanceSq));
    }
    case ShapeKind::Box:
        return BoxClosest(shape, point);
    case ShapeKind::Edge:
    {
        // An edge without points answers with its placed offset.
        Vector2 best = shape.Centre;
        float bestSq = std::numeric_limits<float>::infinity();
        AnySegment(shape, [&](Vector2 a, Vector2 b) {
            const Vector2 candidate = ClosestOnSegment(a, b, point);
            const float sq = (candidate - point).SqrMagnitude();
            if (sq < bestSq)
            {
                bestSq = sq;
                best = candidate;
            }
            return false;
        });
        return best;
    }
    }
    return point;
}

bool ShapeGeometry::Raycast(const WorldShape& shape, Vector2 origin, Vector2 direction, float maxDistance,
                            float& distance, Vector2& normal)
{
    switch (shape.Kind)
    {
    case ShapeKind::Circle:
        return RaycastCircle(shape, origin, direction, maxDistance, distance, normal);
    case ShapeKind::Box:
        return RaycastBox(shape, origin, direction, maxDistance, distance, normal);
    case ShapeKind::Edge:
        return RaycastEdge(shape, origin, direction, maxDistance, distance, normal);
    }
    return false;
}

// The same clipping as RaycastBox on the world axes, without a normal. Bounds wholly behind the
// origin miss because far is negative and drops leave below enter, which starts at 0.
bool ShapeGeometry::RayMeetsBounds(const Aabb& bounds, Vector2 origin, Vector2 direction, float maxDistance)
{
    float enter = 0.0f;
    float leave = maxDistance;
    const float o[2] = {origin.x, origin.y};
    const float d[2] = {direction.x, direction.y};
    const float lo[2] = {bounds.Min.x, bounds.Min.y};
    const float hi[2] = {bounds.Max.x, bounds.Max.y};
    for (int i = 0; i < 2; ++i)
    {
        if (std::fabs(d[i]) < Tiny)
        {
            if (o[i] < lo[i] || o[i] > hi[i])
                return false;
            continue;
        }
        float near = (lo[i] - o[i]) / d[i];
        float far = (hi[i] - o[i]) / d[i];
        if (near > far)
            std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (!(enter <= leave))
            return false;
    }
    return true;
}

void ShapeGeometry::ComputeBounds(WorldShape& shape)
{
    switch (shape.Kind)
    {
    case ShapeKind::Circle:
        shape.Bounds = {shape.Centre - Vector2{shape.Radius, shape.Radius}, shape.Centre + Vector2{shape.Radius, shape.Radius}};
        return;
    case ShapeKind::Box:
    {
        // The upright box around a turned one: half (2, 1) turned a quarter gives an extent of (1,
        // 2).
        const Vector2 extent{std::fabs(shape.AxisX.x) * shape.Half.x + std::fabs(shape.AxisY.x) * shape.Half.y,
                             std::fabs(shape.AxisX.y) * shape.Half.x + std::fabs(shape.AxisY.y) * shape.Half.y};
        shape.Bounds = {shape.Centre - extent, shape.Centre + extent};
        return;
    }
    case ShapeKind::Edge:
    {
        // Without this, an empty edge would read a first point that is not there.
        if (shape.Points.empty())
        {
            shape.Bounds = {shape.Centre, shape.Centre};
            return;
        }
        Aabb bounds{shape.Points[0], shape.Points[0]};
        for (Vector2 p : shape.Points)
        {
            bounds.Min = {std::min(bounds.Min.x, p.x), std::min(bounds.Min.y, p.y)};
            bounds.Max = {std::max(bounds.Max.x, p.x), std::max(bounds.Max.y, p.y)};
        }
        shape.Bounds = bounds;
        return;
    }
    }
}

}  // namespace Platform
