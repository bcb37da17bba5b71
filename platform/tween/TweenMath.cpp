/*
 * Computes tween values on plain float arrays, where the value kind tells how many floats count
 * and rotations go through quaternions instead. Interpolate blends two end values; Offset
 * displaces one start value. Punches and shakes build that displacement from a waypoint function,
 * which one shared routine turns into an eased path. Nothing is kept between calls, so equal
 * arguments give equal results and time may be sought in either direction.
 */
#include "platform/tween/TweenMath.h"

#include <algorithm>
#include <cmath>

namespace Platform
{
namespace
{
std::uint64_t Mix(std::uint64_t x)
{
    // splitmix64 finaliser: one well-spread value per (seed, waypoint), with no state to keep.
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// The shift leaves 24 bits, as many as a float holds exactly, so the result lies in [0, 1) and
// never rounds up to 1.
float UnitFloat(std::uint64_t bits) { return static_cast<float>(bits >> 40) / static_cast<float>(1u << 24); }

// Eases each leg between two waypoints in and out, so the path has no corners at the turns.
float LegEase(float u) { return 0.5f - 0.5f * std::cos(u * Mathf::Pi); }

template <class Waypoint>
Vector3 AlongWaypoints(int waypoints, float t, Waypoint waypoint)
{
    // Eases that overshoot are held at the ends of the path here, while Interpolate lets them
    // extrapolate.
    const float clamped = Mathf::Clamp01(t);
    const float scaled = clamped * static_cast<float>(waypoints);
    // At t = 1 the truncated value equals the waypoint count, so the cap keeps the last leg and u
    // becomes 1. With 4 waypoints, t = 0.625 gives 2.5: leg 2, half way from waypoint 1 to
    // waypoint 2.
    const int leg = std::min(Mathf::TruncToInt32(scaled), waypoints - 1);
    const float u = scaled - static_cast<float>(leg);
    const Vector3 from = leg == 0 ? Vector3{} : waypoint(leg - 1);
    const Vector3 to = waypoint(leg);
    return Vector3::Lerp(from, to, LegEase(u));
}
}  // namespace

int TweenMath::Arity(TweenValueKind kind)
{
    switch (kind)
    {
    case TweenValueKind::None:
        return 0;
    case TweenValueKind::Float:
        return 1;
    case TweenValueKind::Vector2:
        return 2;
    case TweenValueKind::Vector3:
        return 3;
    case TweenValueKind::Color:
    case TweenValueKind::Rotation:
        return 4;
    }
    return 0;
}

void TweenMath::Interpolate(TweenValueKind kind, const float* from, const float* to, float t, float* out)
{
    if (kind == TweenValueKind::Rotation)
    {
        TweenValueTraits<Quaternion>::Write(
            Slerp(TweenValueTraits<Quaternion>::Read(from), TweenValueTraits<Quaternion>::Read(to), t), out);
        return;
    }
    // Only this many floats are written; the rest of `out` keeps what the caller put there.
    const int arity = Arity(kind);
    for (int i = 0; i < arity; ++i)
        out[i] = from[i] + (to[i] - from[i]) * t;
}

void TweenMath::Offset(TweenValueKind kind, const float* start, Vector3 offset, float* out)
{
    if (kind == TweenValueKind::Rotation)
    {
        const Quaternion turned = TweenValueTraits<Quaternion>::Read(start) * Quaternion::Euler(offset);
        TweenValueTraits<Quaternion>::Write(turned, out);
        return;
    }
    // The fourth part is 0, so a colour keeps its alpha.
    const float parts[4] = {offset.x, offset.y, offset.z, 0.0f};
    const int arity = Arity(kind);
    for (int i = 0; i < arity; ++i)
        out[i] = start[i] + parts[i];
}

int TweenMath::WaypointCount(int vibrato, double duration)
{
    // Vibrato 10 over 0.5 seconds gives 5 waypoints; over 0.15 seconds 1.5 truncates to 1 and is
    // raised to 2.
    return std::max(2, Mathf::TruncToInt32(static_cast<double>(std::max(vibrato, 0)) * duration));
}

Vector3 TweenMath::PunchWaypoint(Vector3 amount, int index, int waypoints, float elasticity)
{
    if (index >= waypoints - 1)
        return {};
    // With 4 waypoints and elasticity 0.5 the factors run 1, -0.375, 0.5 and, from the check
    // above, 0.
    const float decay = static_cast<float>(waypoints - index) / static_cast<float>(waypoints);
    return index % 2 == 0 ? amount * decay : amount * (-decay * elasticity);
}

Vector3 TweenMath::PunchOffset(Vector3 amount, int waypoints, float elasticity, float t)
{
    const float e = Mathf::Clamp01(elasticity);
    return AlongWaypoints(waypoints, t, [&](int i) { return PunchWaypoint(amount, i, waypoints, e); });
}

Vector3 TweenMath::ShakeWaypoint(Vector3 strength, int index, int waypoints, float randomness, bool fadeOut,
                                 std::uint64_t seed)
{
    if (index >= waypoints - 1)
        return {};
    const float start = UnitFloat(Mix(seed)) * 360.0f;
    // The index is raised by one because a factor of 0 would leave the seed unchanged, and the
    // first jitter would then come from the same bits as the starting angle.
    const float jitter = (UnitFloat(Mix(seed ^ (0xD1B54A32D192ED03ull * static_cast<std::uint64_t>(index + 1)))) * 2.0f -
                          1.0f) * randomness;
    const float degrees = start + 180.0f * static_cast<float>(index) + jitter;
    const float radians = degrees * Mathf::Deg2Rad;
    const float size = fadeOut ? static_cast<float>(waypoints - index) / static_cast<float>(waypoints) : 1.0f;
    // Planar swings; z follows the x swing, which turns a z-only strength (a rotation about z) into
    // alternating turns.
    return {std::cos(radians) * strength.x * size, std::sin(radians) * strength.y * size,
            std::cos(radians) * strength.z * size};
}

Vector3 TweenMath::ShakeOffset(Vector3 strength, int waypoints, float randomness, bool fadeOut, std::uint64_t seed,
                               float t)
{
    const float spread = Mathf::Clamp(randomness, 0.0f, 180.0f);
    return AlongWaypoints(waypoints, t,
                          [&](int i) { return ShakeWaypoint(strength, i, waypoints, spread, fadeOut, seed); });
}

Quaternion TweenMath::Slerp(Quaternion from, Quaternion to, float t)
{
    float dot = from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w;
    if (dot < 0.0f)
    {
        // The same orientation the other way round: take the short arc.
        to = {-to.x, -to.y, -to.z, -to.w};
        dot = -dot;
    }
    float a;
    float b;
    // For nearly equal orientations the sine below comes close to 0 and the division loses its
    // precision, so linear weights are used.
    if (dot > 0.9995f)
    {
        a = 1.0f - t;
        b = t;
    }
    else
    {
        const float theta = std::acos(std::min(dot, 1.0f));
        const float sinTheta = std::sin(theta);
        a = std::sin((1.0f - t) * theta) / sinTheta;
        b = std::sin(t * theta) / sinTheta;
    }
    Quaternion q{a * from.x + b * to.x, a * from.y + b * to.y, a * from.z + b * to.z, a * from.w + b * to.w};
    // Linear weights shorten the quaternion, so its length is restored; one close to zero is left
    // undivided.
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (length > 1e-6f)
        q = {q.x / length, q.y / length, q.z / length, q.w / length};
    return q;
}

}  // namespace Platform
