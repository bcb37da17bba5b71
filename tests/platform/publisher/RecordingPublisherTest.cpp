/*
 * Checks the publisher double on both of its sides: what it answers and what it remembers. A test
 * first scripts an outcome and a delivery, then makes the call, and looks at the callback's result
 * before and after running a frame on the runtime. The other tests make calls and read them back
 * from the recorded call list or the stored analytics events. Scripting has to come before the
 * call it affects.
 */
#include "platform/publisher/RecordingPublisher.h"

#include "platform/core/Runtime.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Platform
{
namespace
{
struct RecordingFixture : ::testing::Test
{
    // The publisher is never handed this runtime, yet its NextFrame answers arrive from RunFrame.
    // Declared first, the runtime is built before the publisher and destroyed after it.
    Runtime runtime;
    RecordingPublisher publisher;
};

TEST_F(RecordingFixture, ScriptsRewardedResultsAndWhenTheyArrive)
{
    struct Case
    {
        bool IsAvailable;
        bool IsWatched;
        ScriptedDelivery Delivery;
        // Empty means the callback has not run, which differs from false: it ran and reported no
        // reward.
        std::optional<bool> AfterCall;
        std::optional<bool> AfterFrame;
    };
    const Case cases[] = {
        {true, true, ScriptedDelivery::Synchronous, true, true},
        {true, false, ScriptedDelivery::Synchronous, false, false},
        {true, true, ScriptedDelivery::NextFrame, std::nullopt, true},
        {false, true, ScriptedDelivery::Synchronous, false, false},  // nothing to watch
        {true, true, ScriptedDelivery::Never, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases)
    {
        publisher.SetRewardedVideoAvailable(c.IsAvailable, false);
        publisher.SetRewardedVideoOutcome(c.IsWatched, c.Delivery);
        // A fresh result per case keeps an earlier answer from passing for a later one. The
        // callback holds it by reference, so a NextFrame answer has to arrive in the RunFrame
        // below, before this iteration ends.
        std::optional<bool> result;
        publisher.ShowRewardedVideo("SkipLevel", [&](bool watched) { result = watched; });
        EXPECT_EQ(result, c.AfterCall);
        runtime.RunFrame();
        EXPECT_EQ(result, c.AfterFrame);
    }
}

TEST_F(RecordingFixture, RecordsCallsWithTheirArgumentsInOrder)
{
    // Setting the text is scripting and leaves no entry in the call list, while both reads do,
    // even the one that finds nothing.
    publisher.SetRemoteConfigText("GameCoreConfig", "{\"A\":240}");
    EXPECT_EQ(publisher.GetRemoteConfigText("GameCoreConfig"), std::optional<std::string>("{\"A\":240}"));
    EXPECT_EQ(publisher.GetRemoteConfigText("UIConfig"), std::nullopt);
    publisher.ShowBanner();
    publisher.ShowRewardedVideo("OfflineDouble", [](bool) {});
    publisher.DisableAppRating();
    // Recorded with the argument "false" because the rating was disabled just before; the order of
    // these two calls matters.
    publisher.RequestAppRating();
    publisher.SendCustomEvent({.Name = "offline_mode_popup",
                               .Properties = {{"Game_count", std::int64_t{3}}},
                               .Providers = {AnalyticsProvider::Publisher, AnalyticsProvider::GamesAnalytics, AnalyticsProvider::Attribution},
                               .Type = AnalyticsEventType::Custom});
    publisher.NotifyGameInteractable();

    // Each call becomes one line, so a single comparison covers names, arguments and order. A
    // custom event shows only its name here; its properties and providers are checked through
    // FindCustomEvent.
    std::vector<std::string> flattened;
    for (const PublisherCall& call : publisher.Calls())
    {
        std::string line = call.Name;
        for (const std::string& argument : call.Arguments)
            line += " " + argument;
        flattened.push_back(line);
    }
    EXPECT_EQ(flattened, (std::vector<std::string>{"GetRemoteConfigText GameCoreConfig", "GetRemoteConfigText UIConfig", "ShowBanner",
                                                    "ShowRewardedVideo OfflineDouble", "DisableAppRating", "RequestAppRating false",
                                                    "SendCustomEvent offline_mode_popup", "NotifyGameInteractable"}));
    const CustomAnalyticsEvent* event = publisher.FindCustomEvent("offline_mode_popup");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->Type, AnalyticsEventType::Custom);
    ASSERT_EQ(event->Properties.size(), 1u);
    EXPECT_EQ(std::get<std::int64_t>(event->Properties[0].Value), 3);
    EXPECT_EQ(event->Providers.size(), 3u);
}

TEST_F(RecordingFixture, KeepsAnalyticsPropertiesInTheOrderGiven)
{
    // One value each of text, integer, bool and float, with keys that are not in alphabetical
    // order, so a sorting container would fail the key check.
    publisher.SendGameStarted({.Level = "12",
                               .Properties = {{"ability_type", std::string("Laser")},
                                              {"ability_level", std::int64_t{2}},
                                              {"tournament_enable", false},
                                              {"first_bot_max_stars", 2.5f}}});
    ASSERT_EQ(publisher.GameStartedEvents().size(), 1u);
    const AnalyticsProperties& properties = publisher.GameStartedEvents()[0].Properties;
    std::vector<std::string> keys;
    for (const AnalyticsProperty& property : properties)
        keys.push_back(property.Key);
    EXPECT_EQ(keys, (std::vector<std::string>{"ability_type", "ability_level", "tournament_enable", "first_bot_max_stars"}));
    EXPECT_EQ(std::get<float>(properties[3].Value), 2.5f);
}

TEST_F(RecordingFixture, AppUpdateStatusCarriesTheTestModeOrNeverArrives)
{
    publisher.SetTestMode(true);
    publisher.SetAppUpdateStatusDelivery(ScriptedDelivery::NextFrame);
    std::optional<bool> isTestMode;
    publisher.RequestAppUpdateStatus([&](const AppUpdateStatus& status) { isTestMode = status.IsTestMode; });
    EXPECT_FALSE(isTestMode.has_value());
    runtime.RunFrame();
    EXPECT_EQ(isTestMode, true);

    publisher.SetAppUpdateStatusDelivery(ScriptedDelivery::Never);
    // Cleared so that the answer from the first request cannot be mistaken for a second one.
    isTestMode.reset();
    publisher.RequestAppUpdateStatus([&](const AppUpdateStatus& status) { isTestMode = status.IsTestMode; });
    runtime.RunFrames(5);
    EXPECT_FALSE(isTestMode.has_value());
}

}  // namespace
}  // namespace Platform
