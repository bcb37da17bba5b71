#pragma once

#include "platform/core/WallClock.h"

namespace Platform
{

/// The operating system's clock and zone: the one place that reads them.
class SystemWallClock final : public WallClock
{
public:
    DateTime UtcNow() const override;
    std::int32_t LocalOffsetSeconds() const override;
};

}  // namespace Platform
