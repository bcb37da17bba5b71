/*
 * Appends each custom event to a vector in order of arrival and hands that vector out by const
 * reference.
 */
#pragma once

#include "platform/publisher/EngineAnalytics.h"

#include <string>
#include <vector>

namespace Platform
{

/// Keeps engine events for tests to read back.
class RecordingEngineAnalytics final : public EngineAnalytics
{
public:
    struct Event
    {
        std::string Name;
        AnalyticsProperties Values;
    };

    void SendCustomEvent(std::string_view name, const AnalyticsProperties& values) override
    {
        m_events.push_back({std::string(name), values});
    }

    // A later SendCustomEvent may move the elements, so don't hold references to single events
    // across it.
    const std::vector<Event>& Events() const { return m_events; }

private:
    std::vector<Event> m_events;
};

}  // namespace Platform
