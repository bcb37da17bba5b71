#pragma once

#include "platform/core/Math.h"

#include <algorithm>

namespace Platform
{

/// An axis-aligned box in world units. An empty box (the default) grows from the first point it takes.
struct Bounds
{
    Vector3 Min;
    Vector3 Max;
    bool IsEmpty = true;

    Vector3 Center() const { return (Min + Max) * 0.5f; }
    Vector3 Size() const { return Max - Min; }
    Vector3 Extents() const { return (Max - Min) * 0.5f; }

    void Encapsulate(Vector3 point)
    {
        if (IsEmpty)
        {
            Min = point;
            Max = point;
            IsEmpty = false;
            return;
        }
        Min = {std::min(Min.x, point.x), std::min(Min.y, point.y), std::min(Min.z, point.z)};
        Max = {std::max(Max.x, point.x), std::max(Max.y, point.y), std::max(Max.z, point.z)};
    }
    void Encapsulate(const Bounds& other)
    {
        if (other.IsEmpty)
            return;
        Encapsulate(other.Min);
        Encapsulate(other.Max);
    }
    /// Overlap in x and y only: the scene is seen from the front, so depth never hides anything.
    bool OverlapsXY(const Bounds& other) const
    {
        return !IsEmpty && !other.IsEmpty && Min.x <= other.Max.x && other.Min.x <= Max.x && Min.y <= other.Max.y &&
               other.Min.y <= Max.y;
    }
};

}  // namespace Platform
