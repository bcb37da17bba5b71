#pragma once

#include "platform/publisher/AnalyticsEvents.h"

#include <string_view>

namespace Platform
{

/// The engine's own analytics service, kept apart from the publisher's: one custom event with a name and
/// its values (the game-over summary).
class EngineAnalytics
{
public:
    virtual ~EngineAnalytics() = default;
    virtual void SendCustomEvent(std::string_view name, const AnalyticsProperties& values) = 0;
};

}  // namespace Platform
