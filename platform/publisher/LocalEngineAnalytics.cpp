/*
 * Turns each engine event into a JSON document and hands it to the shared analytics log.
 */
#include "platform/publisher/LocalEngineAnalytics.h"

#include "platform/publisher/AnalyticsJson.h"
#include "platform/publisher/AnalyticsLog.h"

namespace Platform
{

void LocalEngineAnalytics::SendCustomEvent(std::string_view name, const AnalyticsProperties& values)
{
    m_log.Append(AnalyticsJson::EngineCustom(name, values));
}

}  // namespace Platform
