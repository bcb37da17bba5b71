#pragma once

#include "platform/core/Math.h"

namespace Platform
{

class Collider;

/// One collider crossed by a ray. A ray that starts inside a circle or box hits it at its origin, at
/// distance 0, with the normal facing back along the ray.
struct RayHit
{
    Vector2 Point;
    /// The surface normal where the ray enters: a box's side, an edge segment's side facing the ray.
    Vector2 Normal;
    float Distance = 0.0f;
    Collider* Target = nullptr;  // the collider crossed
};

}  // namespace Platform
