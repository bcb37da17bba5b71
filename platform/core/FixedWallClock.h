#pragma once

#include "platform/core/WallClock.h"

namespace Platform
{

/// A wall clock that moves only when told to: headless runs and tests.
class FixedWallClock final : public WallClock
{
public:
    explicit FixedWallClock(DateTime utcNow = DateTime::UnixEpoch(), std::int32_t localOffsetSeconds = 0)
        : m_utcNow(utcNow), m_localOffsetSeconds(localOffsetSeconds)
    {
    }

    DateTime UtcNow() const override { return m_utcNow; }
    std::int32_t LocalOffsetSeconds() const override { return m_localOffsetSeconds; }

    /// May move backwards, as a device clock does when the player changes it.
    void SetUtcNow(DateTime utcNow) { m_utcNow = utcNow; }
    void AdvanceSeconds(double seconds) { m_utcNow = m_utcNow.AddSeconds(seconds); }
    void SetLocalOffsetSeconds(std::int32_t offsetSeconds) { m_localOffsetSeconds = offsetSeconds; }

private:
    DateTime m_utcNow;
    std::int32_t m_localOffsetSeconds = 0;
};

}  // namespace Platform
