/*
 * Maps a normalised time to eased progress with one closed formula per curve and keeps no state
 * between calls. Several in-out curves are two formulas that meet at 0.5, so a change to one half
 * must keep that join.
 */
#include "platform/tween/Easing.h"

#include "platform/core/Math.h"

#include <cmath>

namespace Platform
{

float Easing::Evaluate(Ease ease, float t)
{
    t = Mathf::Clamp01(t);
    constexpr float HalfPi = Mathf::Pi * 0.5f;
    constexpr float C1 = BackOvershoot;
    // The in-out back ease halves its curve, which would halve the overshoot too; the larger
    // constant, about 2.595, brings it back to roughly 10 %.
    constexpr float C2 = C1 * 1.525f;
    constexpr float C3 = C1 + 1.0f;
    switch (ease)
    {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * HalfPi);
    case Ease::OutSine:
        return std::sin(t * HalfPi);
    case Ease::InOutSine:
        return -(std::cos(Mathf::Pi * t) - 1.0f) * 0.5f;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
    {
        if (t < 0.5f)
            return 2.0f * t * t;
        // Runs from 1 down to 0 over the second half: t = 0.75 gives u = 0.5 and a result of
        // 0.875.
        const float u = -2.0f * t + 2.0f;
        return 1.0f - u * u * 0.5f;
    }
    case Ease::OutCubic:
    {
        const float u = 1.0f - t;
        return 1.0f - u * u * u;
    }
    case Ease::InOutCubic:
    {
        if (t < 0.5f)
            return 4.0f * t * t * t;
        const float u = -2.0f * t + 2.0f;
        return 1.0f - u * u * u * 0.5f;
    }
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::InExpo:
        // The formula gives about 0.001 at t = 0, so the start is pinned to an exact 0.
        return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
    case Ease::OutExpo:
        return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
    case Ease::InBack:
        // Dips below zero first: t = 0.5 gives about -0.088.
        return C3 * t * t * t - C1 * t * t;
    case Ease::OutBack:
    {
        const float u = t - 1.0f;
        return 1.0f + C3 * u * u * u + C1 * u * u;
    }
    case Ease::InOutBack:
    {
        if (t < 0.5f)
        {
            const float u = 2.0f * t;
            return u * u * ((C2 + 1.0f) * u - C2) * 0.5f;
        }
        const float u = 2.0f * t - 2.0f;
        return (u * u * ((C2 + 1.0f) * u + C2) + 2.0f) * 0.5f;
    }
    }
    // Reached when `ease` holds a value outside the enum, which then plays as linear.
    return t;
}

}  // namespace Platform
