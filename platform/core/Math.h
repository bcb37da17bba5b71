/*
 * Small value types for points, rotations, colours and rectangles, with the scalar helpers that go
 * with them. Short operations are inline, many of them constexpr, and the longer ones are defined
 * in Math.cpp. A Vector2 turns into a Vector3 implicitly, while the way back must be asked for.
 * The types' equality operators compare floats exactly, with no tolerance, so computed values are
 * better compared by distance. The Lerp of the vector and colour types does not clamp t, but
 * Mathf::Lerp does.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Platform
{

struct Vector2
{
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}
    /// The point at `radius` from the origin, `degrees` counter-clockwise from +x.
    static Vector2 FromPolar(float radius, float degrees)
    {
        // The factor is written out because Mathf::Deg2Rad is declared further down. FromPolar(2,
        // 90) gives about (0, 2).
        const float radians = degrees * (3.14159265358979323846f / 180.0f);
        return {radius * std::cos(radians), radius * std::sin(radians)};
    }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor must not be zero; nothing is checked here, unlike in Normalized.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vector2&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Skips the square root, so compare it with a squared distance: within 5 units means at most
    // 25.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    Vector2 Normalized() const
    {
        const float m = Magnitude();
        // Vectors no longer than 1e-5 become zero instead of being divided by almost nothing. (3,
        // 4) has length 5 and gives (0.6, 0.8).
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    // A t outside [0, 1] extrapolates: 1.5 lands half the span beyond b.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

// Follows the same rules as Vector2, including the zero result for very short vectors in
// Normalized. Code that mixes the two gets z = 0 for the 2D operand.
struct Vector3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue = 0.0f) : x(xValue), y(yValue), z(zValue) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: 2D points widen freely, as in the game's maths

    // Explicit because z is lost; XY() does the same under a name.
    constexpr explicit operator Vector2() const { return {x, y}; }
    constexpr Vector2 XY() const { return {x, y}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vector3&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const
    {
        const float m = Magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    // Multiplies component by component; there is no operator* between two vectors, so this cannot
    // be mixed up with Dot or Cross.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, since swapping a and b negates the result: Cross(Right(), Up()) is Forward().
    static constexpr Vector3 Cross(Vector3 a, Vector3 b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

/// Rotation as a unit quaternion; Euler angles are degrees applied z, then x, then y.
struct Quaternion
{
    // For a turn about a unit axis, x, y and z hold the axis times the sine of half the angle, and
    // w holds the cosine. The defaults are the identity rotation.
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    // q and -q describe the same rotation but compare unequal here.
    constexpr bool operator==(const Quaternion&) const = default;

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static Quaternion Euler(Vector3 degrees);
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // The angles may differ from those given to Euler while describing the same rotation:
    // Euler(100, 0, 0) reads back as about (80, 180, 180).
    Vector3 EulerAngles() const;
    // Negating the vector part inverts only a unit quaternion; another length would also need
    // dividing by the squared length.
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion operator*(const Quaternion& o) const;
    Vector3 operator*(Vector3 v) const;
};

// Channels are floats with 1 as full strength, and the type does not clamp them. A default colour
// is opaque white.
struct Color
{
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// From 0xRRGGBB, as picture code writes its colours.
    static constexpr Color FromRgb(std::uint32_t rgb, float alpha = 1.0f)
    {
        // Each byte is shifted down, masked and divided by 255, so 0xFF8000 gives about (1, 0.502,
        // 0). The top eight bits are ignored; alpha comes only from the parameter.
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
    }
    static constexpr Color Lerp(Color from, Color to, float t)
    {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
    }
    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    // This is black at zero alpha, so a Lerp from here to a colour brightens its channels as well
    // as fading it in.
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    /// "#RRGGBB" or "#RRGGBBAA" (the '#' optional); false on anything else.
    static bool TryParseHex(const char* text, Color& result);
    /// Hue, saturation and lightness each in [0, 1].
    static Color FromHsl(float h, float s, float l, float a = 1.0f);
};

/// An axis-aligned rectangle of world units, y up.
struct Rect
{
    // The minimum edges must not exceed the maximum ones, or the sizes turn negative and Contains
    // rejects every point. The default is an empty rectangle at the origin.
    float XMin = 0.0f;
    float YMin = 0.0f;
    float XMax = 0.0f;
    float YMax = 0.0f;

    constexpr bool operator==(const Rect&) const = default;
    constexpr float Width() const { return XMax - XMin; }
    constexpr float Height() const { return YMax - YMin; }
    // All four edges count as inside, so a point on an edge shared by two rectangles belongs to
    // both.
    constexpr bool Contains(Vector2 p) const { return p.x >= XMin && p.x <= XMax && p.y >= YMin && p.y <= YMax; }
};

namespace Mathf
{
inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;

/// NaN goes to 0: remote zeros reach divisions, and a NaN fill or alpha must not reach a renderer.
inline float Clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }
// NaN falls to the lower bound, and lo must not exceed hi, which std::clamp requires.
inline float Clamp(float v, float lo, float hi) { return std::isnan(v) ? lo : std::clamp(v, lo, hi); }
// Clamp01 keeps the blend between a and b, and a NaN t gives a.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends give 0 instead of a division by zero. A falling range works too: InverseLerp(10, 0,
// 2.5) is 0.75.
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
// Landing on the target once it is within reach prevents jitter around it: with a step of 3, 0
// towards 10 gives 3, and 8 gives 10. A negative maxDelta moves away from the target.
inline float MoveTowards(float current, float target, float maxDelta)
{
    if (std::fabs(target - current) <= maxDelta)
        return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

/// Critically damped spring towards target; velocity is kept by the caller between calls. Never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt);
// Takes degrees and turns the short way. The returned angle may leave [0, 360), so feed it back as
// it is or wrap it for display.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt);
// maxSpeed limits the speed along the line to the target, not on each axis separately.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed, float dt);
/// Shortest signed difference between two angles in degrees, in (-180, 180].
float DeltaAngle(float current, float target);

/// Float to integer with defined results: NaN gives 0, out-of-range values saturate.
std::int32_t TruncToInt32(double v);
std::int64_t TruncToInt64(double v);
/// 64 to 32 bits, saturating.
std::int32_t SaturateToInt32(std::int64_t v);

/// An index that wraps both ways: LoopIndex(-1, 4) is 3.
constexpr int LoopIndex(int index, int count)
{
    // Avoids a remainder by zero. The 0 returned is not a valid index into an empty list, so
    // callers must check for that first.
    if (count <= 0)
        return 0;
    // The remainder takes the sign of index: -5 % 4 is -1, which the next line turns into 3.
    const int r = index % count;
    return r < 0 ? r + count : r;
}
}  // namespace Mathf

}  // namespace Platform
