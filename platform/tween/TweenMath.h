#pragma once

#include "platform/core/Math.h"
#include "platform/tween/TweenValueTraits.h"

#include <cstdint>

namespace Platform
{

/// The pure maths of tween values: interpolation, and the waves of punches and shakes.
/// A punch or shake is a path through a few waypoints around the start value: `WaypointCount` of them,
/// each taking an equal share of the duration, the last one back at the start.
class TweenMath final
{
public:
    static int Arity(TweenValueKind kind);

    /// `t` is eased time; back eases push it outside [0, 1], which extrapolates (rotations too).
    static void Interpolate(TweenValueKind kind, const float* from, const float* to, float t, float* out);
    /// Start value plus an offset; a rotation turns by the offset as Euler degrees in its own frame.
    static void Offset(TweenValueKind kind, const float* start, Vector3 offset, float* out);

    /// At least 2, so "vibrato 0" is one swing out and back.
    static int WaypointCount(int vibrato, double duration);
    /// Swings alternate: +amount, -amount x elasticity, each smaller than the last, ending at 0.
    static Vector3 PunchOffset(Vector3 amount, int waypoints, float elasticity, float t);
    /// Swings turn about half a circle each time, off by up to `randomness` degrees drawn from `seed`
    /// (the same seed gives the same shake); with `fadeOut` they shrink to 0 over the duration.
    static Vector3 ShakeOffset(Vector3 strength, int waypoints, float randomness, bool fadeOut, std::uint64_t seed,
                               float t);

    static Quaternion Slerp(Quaternion from, Quaternion to, float t);

private:
    static Vector3 ShakeWaypoint(Vector3 strength, int index, int waypoints, float randomness, bool fadeOut,
                                 std::uint64_t seed);
    static Vector3 PunchWaypoint(Vector3 amount, int index, int waypoints, float elasticity);
};

}  // namespace Platform
