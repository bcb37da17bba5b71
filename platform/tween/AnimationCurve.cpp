/*
 * Holds up to eight time/value keys in a fixed array and reads values between them. AddKey keeps
 * the first m_count entries in ascending time with no time repeated, and Evaluate and Slope depend
 * on that order for their search and their divisions. Evaluate picks the segment around the time
 * and blends its ends linearly or as a cubic, taking the cubic's tangents from Slope.
 */
#include "platform/tween/AnimationCurve.h"

#include "platform/core/Log.h"

#include <cmath>

namespace Platform
{

AnimationCurve::AnimationCurve(std::initializer_list<CurveKey> keys, CurveInterpolation interpolation)
    : m_interpolation(interpolation)
{
    for (const CurveKey& key : keys)
        AddKey(key.Time, key.Value);
}

AnimationCurve AnimationCurve::Linear01()
{
    return AnimationCurve({{0.0f, 0.0f}, {1.0f, 1.0f}}, CurveInterpolation::Linear);
}

bool AnimationCurve::AddKey(float time, float value)
{
    // NaN compares false with everything, so a NaN time would defeat the sorted insert below.
    if (std::isnan(time) || std::isnan(value))
        return false;
    std::size_t at = 0;
    while (at < m_count && m_keys[at].Time < time)
        ++at;
    if (at < m_count && m_keys[at].Time == time)
    {
        m_keys[at].Value = value;
        return true;
    }
    // Tested after the equal-time case, so a full curve still accepts a new value for a key it
    // has.
    if (m_count == MaxKeys)
    {
        Log::Warning("AnimationCurve holds at most 8 keys; a further key is dropped");
        return false;
    }
    // Shifts from the back, so no key is overwritten before it has been copied.
    for (std::size_t i = m_count; i > at; --i)
        m_keys[i] = m_keys[i - 1];
    m_keys[at] = {time, value};
    ++m_count;
    return true;
}

float AnimationCurve::Slope(std::size_t index) const
{
    if (index == 0 || index + 1 >= m_count)
        return 0.0f;
    const CurveKey& before = m_keys[index - 1];
    const CurveKey& after = m_keys[index + 1];
    // Keys (0, 0), (0.5, 1), (1, 1) give the middle key a slope of (1 - 0) / (1 - 0) = 1.
    return (after.Value - before.Value) / (after.Time - before.Time);
}

float AnimationCurve::Evaluate(float time) const
{
    if (m_count == 0)
        return time;
    if (std::isnan(time) || time <= m_keys[0].Time)
        return m_keys[0].Value;
    if (time >= m_keys[m_count - 1].Time)
        return m_keys[m_count - 1].Value;
    // The time now lies strictly between the first and last key, so there are at least two keys
    // and the search stops by the last one.
    std::size_t right = 1;
    while (m_keys[right].Time < time)
        ++right;
    const CurveKey& a = m_keys[right - 1];
    const CurveKey& b = m_keys[right];
    const float span = b.Time - a.Time;
    const float u = (time - a.Time) / span;
    if (m_interpolation == CurveInterpolation::Linear)
        return a.Value + (b.Value - a.Value) * u;
    // Cubic Hermite with the slopes scaled to the segment.
    const float u2 = u * u;
    const float u3 = u2 * u;
    const float h00 = 2.0f * u3 - 3.0f * u2 + 1.0f;
    const float h10 = u3 - 2.0f * u2 + u;
    // For a smooth curve from (0, 0) to (1, 1), u = 0.25 gives 0.15625, and the flat ends add
    // nothing.
    const float h01 = -2.0f * u3 + 3.0f * u2;
    const float h11 = u3 - u2;
    return h00 * a.Value + h10 * span * Slope(right - 1) + h01 * b.Value + h11 * span * Slope(right);
}

}  // namespace Platform
