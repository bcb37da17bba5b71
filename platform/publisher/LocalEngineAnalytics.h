#pragma once

#include "platform/publisher/EngineAnalytics.h"

namespace Platform
{

class AnalyticsLog;

/// Writes engine events to the analytics log with "source" "engine".
class LocalEngineAnalytics final : public EngineAnalytics
{
public:
    /// The log must outlive this.
    explicit LocalEngineAnalytics(AnalyticsLog& log) : m_log(log) {}

    void SendCustomEvent(std::string_view name, const AnalyticsProperties& values) override;

private:
    AnalyticsLog& m_log;
};

}  // namespace Platform
