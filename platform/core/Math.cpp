/*
 * Implements the rotation, colour, smoothing and numeric conversion code that is too long to sit
 * inline in the header. Euler builds a rotation from three AngleAxis turns and the quaternion
 * product, and EulerAngles reads angles back from it. SmoothDampAngle reduces to the scalar
 * SmoothDamp once DeltaAngle has picked the short way round. Nothing here keeps state: a spring's
 * velocity belongs to the caller, who passes the same variable on each step.
 */
#include "platform/core/Math.h"

#include <cctype>

namespace Platform
{

Quaternion Quaternion::Euler(Vector3 degrees)
{
    // Applied z, then x, then y: q = qy * qx * qz.
    const Quaternion qx = AngleAxis(degrees.x, {1.0f, 0.0f, 0.0f});
    const Quaternion qy = AngleAxis(degrees.y, {0.0f, 1.0f, 0.0f});
    const Quaternion qz = AngleAxis(degrees.z, {0.0f, 0.0f, 1.0f});
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis)
{
    // Scaling the axis to unit length lets callers pass one of any length above 1e-5; without it
    // the result would not be a unit quaternion.
    const Vector3 n = axis.Normalized();
    // Rotating a vector applies the quaternion twice, so it stores half the angle: 180 degrees
    // gives s = 1 and w = 0.
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

// The product applies the right operand first, then the left, so swapping operands generally
// changes the rotation.
Quaternion Quaternion::operator*(const Quaternion& o) const
{
    return {w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w,
            w * o.w - x * o.x - y * o.y - z * o.z};
}

// Gives the same result as q * v * inverse(q) with two cross products, but only for a unit
// quaternion. For 90 degrees about z and v = (1, 0, 0), t is (0, 1.414, 0) and the sum comes to
// (0, 1, 0).
Vector3 Quaternion::operator*(Vector3 v) const
{
    const Vector3 u{x, y, z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

Vector3 Quaternion::EulerAngles() const
{
    // Inverse of Euler(): rotation matrix of q = qy * qx * qz, angles read back in [0, 360).
    const float sinX = 2.0f * (w * x - y * z);
    float ax;
    float ay;
    float az;
    // Within about 0.8 degrees of x = ±90, the y and z turns share one axis and cannot be told
    // apart. The whole turn goes to y and z becomes 0: Euler(90, 30, 10) reads back as (90, 20,
    // 0), the same rotation.
    if (std::fabs(sinX) >= 0.9999f)
    {
        ax = std::copysign(Mathf::Pi / 2.0f, sinX);
        ay = std::atan2(2.0f * (w * y - x * z), 1.0f - 2.0f * (y * y + z * z));
        az = 0.0f;
    }
    else
    {
        ax = std::asin(sinX);
        ay = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        az = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    }
    auto wrap = [](float radians) {
        float d = radians * Mathf::Rad2Deg;
        // fmod keeps the sign of its input, so -90 stays -90 here and the step below makes it 270.
        d = std::fmod(d, 360.0f);
        if (d < 0.0f)
            d += 360.0f;
        return d;
    };
    return {wrap(ax), wrap(ay), wrap(az)};
}

// Reads two digits at a time and writes `result` only after the whole text has passed, so a failed
// parse leaves the caller's colour as it was.
bool Color::TryParseHex(const char* text, Color& result)
{
    if (text == nullptr)
        return false;
    if (*text == '#')
        ++text;
    // Alpha starts at 255, so six digits give an opaque colour.
    unsigned values[4] = {0, 0, 0, 255};
    int count = 0;
    for (; text[0] != '\0'; text += 2)
    {
        // Catches an odd digit before the loop steps past the terminator, and a fifth pair before
        // it is written outside `values`.
        if (text[1] == '\0' || count == 4)
            return false;
        unsigned v = 0;
        for (int i = 0; i < 2; ++i)
        {
            // tolower is undefined for negative values, which a plain char can hold, hence the
            // unsigned cast.
            const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
            if (c >= '0' && c <= '9')
                v = v * 16 + static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                v = v * 16 + static_cast<unsigned>(c - 'a' + 10);
            else
                return false;
        }
        values[count++] = v;
    }
    if (count != 3 && count != 4)
        return false;
    result = {values[0] / 255.0f, values[1] / 255.0f, values[2] / 255.0f, values[3] / 255.0f};
    return true;
}

Color Color::FromHsl(float h, float s, float l, float a)
{
    auto hueToRgb = [](float p, float q, float t) {
        // One wrap is enough for a hue in [0, 1], since the channel offsets move it by at most a
        // third.
        if (t < 0.0f)
            t += 1.0f;
        if (t > 1.0f)
            t -= 1.0f;
        if (t < 1.0f / 6.0f)
            return p + (q - p) * 6.0f * t;
        if (t < 0.5f)
            return q;
        if (t < 2.0f / 3.0f)
            return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
        return p;
    };
    if (s <= 0.0f)
        return {l, l, l, a};
    // q is the strongest channel and p the weakest, with l midway between them. For h = 0, s = 1,
    // l = 0.5 they are 1 and 0, which gives red.
    const float q = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
    const float p = 2.0f * l - q;
    return {hueToRgb(p, q, h + 1.0f / 3.0f), hueToRgb(p, q, h), hueToRgb(p, q, h - 1.0f / 3.0f), a};
}

namespace Mathf
{

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt)
{
    // The floor keeps omega finite when the smoothing time is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    // With no time elapsed, velocity stays untouched and the division by dt further down is never
    // reached.
    if (dt <= 0.0f)
        return current;
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limits speed by pulling the target closer: at maxSpeed 10 and smoothTime 0.5, a target 100
    // away is treated as 5 away. maxSpeed must not be negative, as Clamp needs its bounds in
    // order.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // No overshoot: landing past the target snaps onto it.
    if ((originalTarget - current > 0.0f) == (result > originalTarget))
    {
        result = originalTarget;
        velocity = (result - originalTarget) / dt;
    }
    return result;
}

float DeltaAngle(float current, float target)
{
    float delta = std::fmod(target - current, 360.0f);
    if (delta < 0.0f)
        delta += 360.0f;
    // Turns the long way into the short one: from 10 to 350 the difference 340 becomes -20.
    if (delta > 180.0f)
        delta -= 360.0f;
    return delta;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt)
{
    // Moves the target to within half a turn of current, so 350 towards 10 aims at 370. The result
    // is not wrapped back into [0, 360).
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, dt);
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed, float dt)
{
    smoothTime = std::max(0.0001f, smoothTime);
    if (dt <= 0.0f)
        return current;
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    const Vector3 originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float sqrLength = change.SqrMagnitude();
    // Caps the length of the offset rather than each axis, so the direction is kept. Passing this
    // test also means the length is not zero, so the division is sound.
    if (sqrLength > maxChange * maxChange)
        change = change / std::sqrt(sqrLength) * maxChange;
    target = current - change;
    const Vector3 temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * decay;
    Vector3 result = target + (change + temp) * decay;
    // A positive dot product means the result lies beyond the target as seen from the start.
    if (Vector3::Dot(originalTarget - current, result - originalTarget) > 0.0f)
    {
        result = originalTarget;
        velocity = (result - originalTarget) / dt;
    }
    return result;
}

std::int32_t TruncToInt32(double v)
{
    if (std::isnan(v))
        return 0;
    // Casting an out-of-range double to an integer is undefined, so the limits are tested before
    // the cast. 2.9 gives 2, -2.9 gives -2 and 1e12 gives 2147483647.
    if (v >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (v <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

std::int64_t TruncToInt64(double v)
{
    if (std::isnan(v))
        return 0;
    // 2^63 is exactly representable; anything at or above it saturates.
    if (v >= 9223372036854775808.0)
        return std::numeric_limits<std::int64_t>::max();
    if (v <= -9223372036854775808.0)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(v);
}

std::int32_t SaturateToInt32(std::int64_t v)
{
    // The clamp runs in 64 bits, before the narrowing cast could drop high bits: 5000000000
    // becomes 2147483647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace Mathf
}  // namespace Platform
