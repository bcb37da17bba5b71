/*
 * Checks what a repeated revive costs and when it is on offer. The functions under test take the
 * configuration, and where needed the time and level, as arguments, so nearly all tests are plain
 * tables with no clock or services. Cost depends on the revive count alone, while the offer
 * depends on a feature switch, a level and a weekly window. The last test instead loads the
 * configuration from remote text, through a cache that has to be reset around it.
 */
#include "src/core/services/ProgressiveReviveUtils.h"

#include "src/core/config/RemoteConfigs.h"
#include "src/core/services/ProgressiveReviveConfig.h"

#include "platform/core/Runtime.h"
#include "platform/publisher/RecordingPublisher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>

namespace Game::Revive
{
namespace
{

using namespace std::chrono_literals;

// The result is dereferenced directly, so the parts must form a real date.
Platform::DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return *Platform::DateTime::FromParts(year, month, day, hour, minute, second, 0);
}

// 2024-06-01 is a Saturday, 2024-06-03 a Monday, 2024-06-05 a Wednesday.
const Platform::DateTime Saturday = At(2024, 6, 1);

TEST(ProgressiveReviveUtils, CostDoublesPerReviveAndStopsGrowingAfterTheLastStep)
{
    const ProgressiveReviveConfig config;
    struct Case
    {
        std::int32_t ReviveCount;
        std::int32_t Cost;
    };
    // The first revive costs 100 and each later one doubles it, up to seven times: the eighth
    // costs 100 x 2^7 = 12800, and so does every one after. Counts below one cost the same as the
    // first. The two extreme counts guard the arithmetic, since INT32_MIN minus one does not fit
    // in 32 bits.
    const Case cases[] = {{-5, 100}, {0, 100}, {1, 100}, {2, 200}, {3, 400},  {4, 800},
                          {5, 1600}, {6, 3200}, {7, 6400}, {8, 12800}, {9, 12800}, {INT32_MIN, 100}, {INT32_MAX, 12800}};
    for (const Case& c : cases)
        EXPECT_EQ(ProgressiveReviveUtils::GetCurrentReviveCost(config, c.ReviveCount), c.Cost)
            << "revives " << c.ReviveCount;
}

TEST(ProgressiveReviveUtils, CostFollowsTheTunedCurve)
{
    ProgressiveReviveConfig config;
    config.StartCost = 50;
    config.CostMultiplier = 3;
    config.MaxMultiplyCount = 2;
    // The second revive multiplies once, 50 x 3 = 150; the tenth stops at two steps, 50 x 9 = 450.
    EXPECT_EQ(ProgressiveReviveUtils::GetCurrentReviveCost(config, 2), 150);
    EXPECT_EQ(ProgressiveReviveUtils::GetCurrentReviveCost(config, 10), 450);

    // A cost past the 32-bit range saturates instead of wrapping.
    config.CostMultiplier = 1000;
    config.MaxMultiplyCount = 5;
    // The sixth revive takes all five steps: 50 x 1000^5 = 5 x 10^16, far beyond 32 bits.
    EXPECT_EQ(ProgressiveReviveUtils::GetCurrentReviveCost(config, 6), INT32_MAX);
}

TEST(ProgressiveReviveUtils, EventTimerCountsDownToTheEndOfTheWeeklyWindow)
{
    const ProgressiveReviveConfig config;  // Saturday 00:00 for 48 hours
    struct Case
    {
        Platform::DateTime Now;
        std::chrono::milliseconds Left;
    };
    // The timer measures to the end of the latest window, so it turns negative once that has
    // closed and does not count toward the next opening. On Friday at 23:59:59 the window closed
    // five days less one second ago, hence -5 days + 1 second.
    const Case cases[] = {
        {Saturday, 48h},
        {At(2024, 6, 2, 12), 12h},
        {At(2024, 6, 2, 23, 59, 59), 1s},
        {At(2024, 6, 3), 0h},              // Monday: closed
        {At(2024, 6, 5), -48h},            // Wednesday: the window of last Saturday
        {At(2024, 5, 31, 23, 59, 59), -5 * 24h + 1s},  // Friday, the second before it opens again
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProgressiveReviveUtils::GetEventTimer(config, c.Now), c.Left)
            << c.Now.Year() << "-" << c.Now.Month() << "-" << c.Now.Day() << " " << c.Now.Hour();
}

TEST(ProgressiveReviveUtils, RepeatedRevivesNeedTheFeatureTheLevelAndTheWindow)
{
    const auto defaults = [](ProgressiveReviveConfig&) {};
    const auto noEventMode = [](ProgressiveReviveConfig& c) { c.IsEventMode = false; };
    // 18:00 plus six hours ends at midnight, which tests a window that closes exactly as the day
    // changes.
    const auto featureOff = [](ProgressiveReviveConfig& c) { c.IsFeatureEnabled = false; };
    // Wednesday 18:00 for six hours.
    const auto wednesdayEvening = [](ProgressiveReviveConfig& c) {
        c.EventDayStart = 3;
        c.EventHourStart = 18;
        c.EventDurationHours = 6;
    };
    // Saturday noon for 48 hours: the window runs over the end of the week.
    const auto saturdayNoon = [](ProgressiveReviveConfig& c) { c.EventHourStart = 12; };
    struct Case
    {
        const char* Name;
        std::function<void(ProgressiveReviveConfig&)> Tune;
        Platform::DateTime Now;
        std::int32_t Level;
        bool IsEnabled;
    };
    // The level limit is inclusive: 39 fails and 40 passes. The opening moment belongs to the
    // window and the closing moment does not. Without event mode the window is ignored but the
    // level still counts, and the feature switch overrides everything, even level 80 on a
    // Saturday.
    const Case cases[] = {
        {"level 39 on a Saturday", defaults, At(2024, 6, 1, 10), 39, false},
        {"level 40 on a Saturday", defaults, At(2024, 6, 1, 10), 40, true},
        {"level 40 late on Sunday", defaults, At(2024, 6, 2, 23, 59, 59), 40, true},
        {"level 40 from Monday 00:00", defaults, At(2024, 6, 3), 40, false},
        {"level 40 on a Friday", defaults, At(2024, 6, 7, 23, 59, 59), 40, false},
        {"event mode off, Wednesday", noEventMode, At(2024, 6, 5), 40, true},
        {"event mode off, level 39", noEventMode, At(2024, 6, 5), 39, false},
        {"feature off", featureOff, At(2024, 6, 1, 10), 80, false},
        {"custom window, before it opens", wednesdayEvening, At(2024, 6, 5, 17, 59, 59), 40, false},
        {"custom window, at its opening hour", wednesdayEvening, At(2024, 6, 5, 18), 40, true},
        {"custom window, its last second", wednesdayEvening, At(2024, 6, 5, 23, 59, 59), 40, true},
        {"custom window, closed at midnight", wednesdayEvening, At(2024, 6, 6), 40, false},
        {"over the week's end, Saturday morning", saturdayNoon, At(2024, 6, 1, 11, 59, 59), 40, false},
        {"over the week's end, Monday morning", saturdayNoon, At(2024, 6, 3, 11, 59, 59), 40, true},
        {"over the week's end, Monday noon", saturdayNoon, At(2024, 6, 3, 12), 40, false},
    };
    for (const Case& c : cases)
    {
        // A new configuration for each row keeps one row's tuning out of the next.
        ProgressiveReviveConfig config;
        c.Tune(config);
        EXPECT_EQ(ProgressiveReviveUtils::IsEnabled(config, c.Now, c.Level), c.IsEnabled) << c.Name;
    }
}

TEST(ProgressiveReviveConfig, RemoteTextNamesTheFieldsAndKeepsTheOtherDefaults)
{
    Platform::Runtime runtime;
    Platform::RecordingPublisher publisher;
    runtime.SetService<Platform::PublisherService>(&publisher);
    // Parsed configurations are cached across tests, so an earlier one would otherwise hide the
    // text set below.
    Config::RemoteConfigs::ResetCacheForTests();
    publisher.SetRemoteConfigText("ProgressiveReviveConfig", R"({"LevelToUnlock": 10, "IsEventMode": false})");

    const ProgressiveReviveConfig& config = Config::RemoteConfigs::GetItemOrDefault<ProgressiveReviveConfig>();
    EXPECT_EQ(config.LevelToUnlock, 10);
    EXPECT_FALSE(config.IsEventMode);
    EXPECT_EQ(config.StartCost, 100);
    EXPECT_EQ(config.EventDurationHours, 48);
    // The defaults would refuse this twice, for a level below 40 and for a Wednesday, so it passes
    // only if both remote fields took effect.
    EXPECT_TRUE(ProgressiveReviveUtils::IsEnabled(config, At(2024, 6, 5), 10));
    // Comes after the last use of config, and keeps this test's values from reaching later tests.
    Config::RemoteConfigs::ResetCacheForTests();
}

}  // namespace
}  // namespace Game::Revive
