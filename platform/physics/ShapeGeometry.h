#pragma once

#include "platform/core/Math.h"
#include "platform/physics/WorldShape.h"

namespace Platform
{

/// The exact tests behind contacts and queries. Every test counts touching as overlapping, so a circle
/// resting exactly on a wall touches it.
class ShapeGeometry final
{
public:
    static bool Overlaps(const WorldShape& a, const WorldShape& b);
    static bool OverlapsCircle(const WorldShape& shape, Vector2 centre, float radius);
    static bool ContainsPoint(const WorldShape& shape, Vector2 point);
    /// A point inside a circle or box is its own closest point; an edge has no inside.
    static Vector2 ClosestPoint(const WorldShape& shape, Vector2 point);
    /// `direction` is unit length; false when the ray misses within `maxDistance` (which may be infinite).
    static bool Raycast(const WorldShape& shape, Vector2 origin, Vector2 direction, float maxDistance, float& distance,
                        Vector2& normal);
    static bool RayMeetsBounds(const Aabb& bounds, Vector2 origin, Vector2 direction, float maxDistance);
    /// Fills `shape.Bounds` from the rest of the shape.
    static void ComputeBounds(WorldShape& shape);
};

}  // namespace Platform
