/*
 * Follows the `--ads` option from the command line to the publisher in two halves. The first test
 * parses argument lists and checks both the parse outcome and the advert outcome it selects. The
 * second skips parsing, sets that outcome directly in the host's settings and runs a headless host
 * until advertising is up, to see the setting reach the publisher that the runtime hands out.
 */
#include "app/lib/CommandLine.h"
#include "app/lib/GameHost.h"

#include "platform/core/Runtime.h"
#include "platform/publisher/LocalPublisher.h"
#include "platform/storage/MemoryKeyValueStore.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace OrbBurst
{
namespace
{
using Platform::SimulatedAdOutcome;

ParseOutcome Parse(std::vector<const char*> arguments, CommandLine& result)
{
    // Parsing expects the program name in front, so the table rows hold only what follows it.
    arguments.insert(arguments.begin(), "orbburst");
    return ParseCommandLine(static_cast<int>(arguments.size()), arguments.data(), result);
}

TEST(CommandLine, TheAdsOptionChoosesWhatTheSimulatedAdvertsDo)
{
    struct Case
    {
        std::vector<const char*> Arguments;
        ParseOutcome Outcome;
        SimulatedAdOutcome Ads;
    };
    const Case cases[] = {
        {{}, ParseOutcome::Run, SimulatedAdOutcome::Complete},
        {{"--ads", "complete"}, ParseOutcome::Run, SimulatedAdOutcome::Complete},
        {{"--ads", "fail"}, ParseOutcome::Run, SimulatedAdOutcome::Fail},
        {{"--ads=unavailable", "--headless"}, ParseOutcome::Run, SimulatedAdOutcome::Unavailable},
        {{"--ads", "never"}, ParseOutcome::ExitFailure, SimulatedAdOutcome::Complete},
        {{"--ads"}, ParseOutcome::ExitFailure, SimulatedAdOutcome::Complete},
    };
    for (const Case& c : cases)
    {
        CommandLine result;
        const std::string shown = c.Arguments.empty() ? "(none)" : c.Arguments.front();
        EXPECT_EQ(Parse(c.Arguments, result), c.Outcome) << shown;
        // A refused command line is judged by its outcome alone; the advert value in those rows is
        // only a filler.
        if (c.Outcome == ParseOutcome::Run)
            EXPECT_EQ(result.Ads, c.Ads) << shown;
    }
}

TEST(GameHost, HandsTheAdsOptionToThePublisherStandIn)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("orbburst-ads-host-" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left. The host lives in the inner
    // scope so that it is gone before its folder is removed again.
    std::filesystem::remove_all(folder);
    {
        GameHostOptions options;
        options.Settings.Headless = true;
        options.Settings.DataDir = folder;
        options.Settings.RemoteConfigDir = folder / "remote_config";
        options.Settings.ContentDir = ORBBURST_CONTENT_DIR;
        options.Settings.Ads = SimulatedAdOutcome::Unavailable;
        options.Store = std::make_unique<Platform::MemoryKeyValueStore>();
        GameHost host(std::move(options));
        auto* publisher = dynamic_cast<Platform::LocalPublisher*>(host.GetRuntime().TryGetService<Platform::PublisherService>());
        ASSERT_NE(publisher, nullptr);
        publisher->Start();
        ASSERT_TRUE(host.GetRuntime().RunUntil([&] { return publisher->IsAdvertisingInitialized(); }, 120));
        // Availability is read only after 120 further frames, so an advert that loads late would
        // still be noticed.
        host.GetRuntime().RunFrames(120);
        EXPECT_FALSE(publisher->IsRewardedVideoAvailable());
        EXPECT_FALSE(publisher->CanShowInterstitial());
        EXPECT_FALSE(publisher->IsBannerAvailable());
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace OrbBurst
