#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Platform
{

/// A property value as analytics providers take it. Floats stay floats so that they are written with
/// their own shortest text (0.1f as 0.1, not 0.100000001).
using AnalyticsValue = std::variant<bool, std::int64_t, float, double, std::string>;

struct AnalyticsProperty
{
    std::string Key;
    AnalyticsValue Value;
};

/// In the order the game adds them; providers and the log keep that order.
using AnalyticsProperties = std::vector<AnalyticsProperty>;

/// The analytics back ends behind the publisher's service.
enum class AnalyticsProvider
{
    Publisher,       // the publisher's own analytics
    GamesAnalytics,  // the second provider, a games-analytics service
    Attribution,     // install attribution
    ProductAnalytics,
};

enum class AnalyticsEventType
{
    None,
    Custom,
};

struct GameStartedEvent
{
    std::string Level;
    AnalyticsProperties Properties;
};

struct GameFinishedEvent
{
    bool IsLevelComplete = false;
    std::int64_t Score = 0;
    std::string Level;
    int RevivesUsed = 0;
    int RevivesByVideo = 0;
    AnalyticsProperties Properties;
};

enum class ItemType
{
    SoftCurrency,
    HardCurrency,
};

enum class TransactionType
{
    In,
    Out,
};

struct ItemTransactionEvent
{
    std::string Level;
    double Balance = 0.0;
    double Units = 0.0;
    std::string Currency;  // the game's currency name, such as "Coins"
    ItemType Type = ItemType::SoftCurrency;
    std::string ItemName;
    std::string Placement;
    TransactionType Transaction = TransactionType::In;
    AnalyticsProperties Context;
};

struct CustomAnalyticsEvent
{
    std::string Name;
    AnalyticsProperties Properties;
    /// Empty: the service's default providers.
    std::vector<AnalyticsProvider> Providers;
    AnalyticsEventType Type = AnalyticsEventType::None;
    AnalyticsProperties Context;
};

}  // namespace Platform
