/*
 * Turns the main loop's frame steps into scaled and unscaled time. BeginFrame fixes the deltas and
 * totals that readers see until the next frame, so a new time scale waits for that call.
 */
#include "platform/core/Clock.h"

#include <cmath>

namespace Platform
{

Clock::Clock(std::function<double()> liveRealTime) : m_liveRealTime(std::move(liveRealTime)) {}

void Clock::BeginFrame(double unscaledDeltaSeconds)
{
    // The negated test also catches NaN, which would otherwise spread into both running totals for
    // good.
    if (!(unscaledDeltaSeconds >= 0.0))
        unscaledDeltaSeconds = 0.0;
    m_unscaledDeltaTime = static_cast<float>(unscaledDeltaSeconds);
    m_deltaTime = m_unscaledDeltaTime * m_timeScale;
    m_unscaledTime += unscaledDeltaSeconds;
    m_time += static_cast<double>(m_deltaTime);
    // A short exponential filter: steady frames give the step itself, a hitch is spread over a few frames.
    constexpr float Smoothing = 0.2f;
    if (m_frameCount == 0 || IsVirtual())
        m_smoothDeltaTime = m_deltaTime;
    else
        m_smoothDeltaTime += (m_deltaTime - m_smoothDeltaTime) * Smoothing;
    ++m_frameCount;
}

void Clock::SetTimeScale(float scale)
{
    // An infinite scale passes through unchanged.
    m_timeScale = (std::isnan(scale) || scale < 0.0f) ? 0.0f : scale;
}

double Clock::RealtimeSinceStartup() const
{
    if (m_liveRealTime)
        return m_liveRealTime() + m_extraRealTime;
    return m_unscaledTime + m_extraRealTime;
}

}  // namespace Platform
