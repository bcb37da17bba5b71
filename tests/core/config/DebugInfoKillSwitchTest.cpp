/*
 * Delivers different "KillSwitches" texts through a recording publisher and checks that debug info
 * is on only when the record says true; no record, or one without the key, means off.
 */
#include "src/core/config/DebugInfoKillSwitch.h"

#include "src/core/config/KillSwitches.h"
#include "src/core/config/RemoteConfigs.h"

#include "platform/core/Runtime.h"
#include "platform/publisher/RecordingPublisher.h"

#include <gtest/gtest.h>

namespace Pelacor::BuildInfo
{
namespace
{

TEST(DebugInfoKillSwitch, ReadsTheDeliveredKillSwitchesRecordAndIsOffWithoutOne)
{
    struct Case
    {
        const char* Text;  // null: nothing delivered
        bool IsEnabled;
    };
    const Case cases[] = {
        {nullptr, false},
        {R"({"DebugInfoEnabled":true})", true},
        {R"({"DebugInfoEnabled":false})", false},
        {R"({"Other":true})", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Text != nullptr ? c.Text : "none");
        // The cache outlives the runtime and publisher of a case, so without this a case could get
        // the previous answer. The reset at the end keeps it from reaching other tests.
        Game::Config::RemoteConfigs::ResetCacheForTests();
        Platform::Runtime runtime;
        Platform::RecordingPublisher publisher;
        runtime.SetService<Platform::PublisherService>(&publisher);
        if (c.Text != nullptr)
            publisher.SetRemoteConfigText("KillSwitches", c.Text);
        EXPECT_EQ(DebugInfoKillSwitch::IsDebugInfoEnabled(), c.IsEnabled);
        Game::Config::RemoteConfigs::ResetCacheForTests();
    }
}

}  // namespace
}  // namespace Pelacor::BuildInfo
