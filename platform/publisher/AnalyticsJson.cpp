/*
 * Turns analytics events into JSON lines that name their source and event. Most are built as
 * JsonValue trees and returned, while item transactions go straight into the caller's
 * JsonLineWriter. Property lists in the trees become objects, with each value converted according
 * to the type it holds.
 */
#include "platform/publisher/AnalyticsJson.h"

namespace Platform
{
namespace
{
JsonValue Line(std::string_view source, std::string_view event)
{
    JsonValue line = JsonValue::object();
    line["source"] = source;
    line["event"] = event;
    return line;
}
}  // namespace

JsonValue AnalyticsJson::Value(const AnalyticsValue& value)
{
    // Each alternative has its own overload, so a float reaches FromFloat as a float. Widening it
    // to double first would bring out digits such as 0.100000001.
    struct Visitor
    {
        JsonValue operator()(bool v) const { return JsonValue(v); }
        JsonValue operator()(std::int64_t v) const { return JsonValue(v); }
        JsonValue operator()(float v) const { return Json::FromFloat(v); }
        JsonValue operator()(double v) const { return Json::FromDouble(v); }
        JsonValue operator()(const std::string& v) const { return JsonValue(v); }
    };
    return std::visit(Visitor{}, value);
}

JsonValue AnalyticsJson::Properties(const AnalyticsProperties& properties)
{
    JsonValue object = JsonValue::object();
    // When a key is repeated, the later value replaces the earlier one.
    for (const AnalyticsProperty& property : properties)
        object[property.Key] = Value(property.Value);
    return object;
}

std::string_view AnalyticsJson::ProviderName(AnalyticsProvider provider)
{
    switch (provider)
    {
    case AnalyticsProvider::Publisher: return "publisher";
    case AnalyticsProvider::GamesAnalytics: return "games_analytics";
    case AnalyticsProvider::Attribution: return "attribution";
    case AnalyticsProvider::ProductAnalytics: return "product_analytics";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "unknown";
}

JsonValue AnalyticsJson::GameStarted(const GameStartedEvent& event)
{
    JsonValue line = Line("publisher", "game_started");
    line["level"] = event.Level;
    line["properties"] = Properties(event.Properties);
    return line;
}

JsonValue AnalyticsJson::GameFinished(const GameFinishedEvent& event)
{
    JsonValue line = Line("publisher", "game_finished");
    line["level_complete"] = event.IsLevelComplete;
    line["score"] = event.Score;
    line["level"] = event.Level;
    line["revives_used"] = event.RevivesUsed;
    line["revives_by_video"] = event.RevivesByVideo;
    line["properties"] = Properties(event.Properties);
    return line;
}

void AnalyticsJson::ItemTransaction(const ItemTransactionEvent& event, JsonLineWriter& line)
{
    // The chain sets the order in which the fields reach the writer. Both two-way choices treat a
    // value other than the one tested as the second case.
    line.Text("source", "publisher")
        .Text("event", "item_transaction")
        .Text("level", event.Level)
        .Number("balance", event.Balance)
        .Number("units", event.Units)
        .Text("currency", event.Currency)
        .Text("item_type", event.Type == ItemType::SoftCurrency ? "soft_currency" : "hard_currency")
        .Text("item_name", event.ItemName)
        .Text("placement", event.Placement)
        .Text("transaction", event.Transaction == TransactionType::In ? "in" : "out")
        .Properties("context", event.Context);
}

// The names come from the providers argument. An empty event.Providers stands for the service's
// defaults and is not resolved here, so the caller must pass the final list.
JsonValue AnalyticsJson::Custom(const CustomAnalyticsEvent& event, std::span<const AnalyticsProvider> providers)
{
    JsonValue line = Line("publisher", "custom");
    line["name"] = event.Name;
    // An event of type None gets no type key.
    if (event.Type == AnalyticsEventType::Custom)
        line["type"] = "custom";
    JsonValue names = JsonValue::array();
    for (AnalyticsProvider provider : providers)
        names.push_back(ProviderName(provider));
    line["providers"] = std::move(names);
    line["properties"] = Properties(event.Properties);
    // An empty context is left out, whereas properties is written even when empty.
    if (!event.Context.empty())
        line["context"] = Properties(event.Context);
    return line;
}

// Unlike Custom, these lines carry the source "engine" and have no providers, type or context.
JsonValue AnalyticsJson::EngineCustom(std::string_view name, const AnalyticsProperties& properties)
{
    JsonValue line = Line("engine", "custom");
    line["name"] = name;
    line["properties"] = Properties(properties);
    return line;
}

}  // namespace Platform
