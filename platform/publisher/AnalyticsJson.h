#pragma once

#include "platform/publisher/AnalyticsEvents.h"
#include "platform/publisher/JsonLineWriter.h"
#include "platform/storage/Json.h"

#include <span>
#include <string_view>

namespace Platform
{

/// The JSON line of each analytics event in analytics.jsonl. Every line names its "source" ("publisher"
/// or "engine", the two services are kept apart) and its "event"; properties keep their order.
class AnalyticsJson final
{
public:
    static JsonValue Value(const AnalyticsValue& value);
    static JsonValue Properties(const AnalyticsProperties& properties);
    static std::string_view ProviderName(AnalyticsProvider provider);

    static JsonValue GameStarted(const GameStartedEvent& event);
    static JsonValue GameFinished(const GameFinishedEvent& event);
    /// Written field by field: wallet changes come in play, where a document per line would allocate.
    static void ItemTransaction(const ItemTransactionEvent& event, JsonLineWriter& line);
    /// `providers` is the resolved list the event goes to.
    static JsonValue Custom(const CustomAnalyticsEvent& event, std::span<const AnalyticsProvider> providers);
    static JsonValue EngineCustom(std::string_view name, const AnalyticsProperties& properties);
};

}  // namespace Platform
