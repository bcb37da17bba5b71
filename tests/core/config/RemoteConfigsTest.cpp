/*
 * Tests how RemoteConfigs turns a publisher's text into a config record and caches it for each
 * class. A record starts from its constructor values, the text is applied over them, and the
 * result is kept until the cache is reset. Text that cannot be read leaves the constructor values
 * and logs an error, while missing or blank text does so silently. The cache is shared by the
 * whole process, so the fixture resets it around each test.
 */
#include "src/core/config/RemoteConfigs.h"

#include "src/core/config/GameCoreConfig.h"
#include "src/core/config/UIConfig.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/publisher/RecordingPublisher.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Game::Config
{
namespace
{

// TearDown takes the publisher out of the runtime because members are destroyed in reverse order,
// so the publisher goes before the runtime that points to it.
struct RemoteConfigsFixture : ::testing::Test
{
    Platform::Runtime runtime;
    Platform::RecordingPublisher publisher;
    Platform::LogCapture log;

    void SetUp() override
    {
        RemoteConfigs::ResetCacheForTests();
        runtime.SetService<Platform::PublisherService>(&publisher);
    }
    void TearDown() override
    {
        RemoteConfigs::ResetCacheForTests();
        runtime.SetService<Platform::PublisherService>(nullptr);
    }
    // Looks for the start of the message with the class name in it, so a read error of another
    // record does not count.
    bool LoggedReadError() const { return log.Contains(Platform::LogLevel::Error, "[RemoteConfigs] The remote JSON text of GameCoreConfig"); }
};

TEST_F(RemoteConfigsFixture, DeliveredTextSetsTheFieldsItNamesOverConstructorValues)
{
    // Each row gives the delivered text, two fields to watch and whether an error must be logged.
    // A Text of nullopt means that no text is set at all, which is a different case from an empty
    // one.
    struct Case
    {
        const char* Name;
        std::optional<std::string> Text;
        std::int32_t OfflineMaxMinutes;
        float BulletSpeed;
        bool IsError;
    };
    const Case cases[] = {
        {"no text", std::nullopt, 180, 20.0f, false},
        {"empty text", "", 180, 20.0f, false},
        {"white space", " \n\t ", 180, 20.0f, false},
        {"the text null", "null", 180, 20.0f, false},
        {"one short key", R"({"A":240})", 240, 20.0f, false},
        {"two short keys", R"({"E":12.5,"A":1})", 1, 12.5f, false},
        {"single quotes", "{'A':240}", 240, 20.0f, false},
        {"field names are not keys", R"({"OfflineMaxMinutes":240,"BulletSpeed":3})", 180, 20.0f, false},
        {"unknown keys are ignored", R"({"A":240,"ZZ":1,"Other":"x"})", 240, 20.0f, false},
        {"not JSON", "certainly not json", 180, 20.0f, true},
        {"an array", "[1,2]", 180, 20.0f, true},
        {"a fraction for a whole number", R"({"A":2.5})", 180, 20.0f, true},
        // A is read before K fails: nothing of a text that fails anywhere is kept.
        {"a later field fails", R"({"A":240,"E":1,"K":"three"})", 180, 20.0f, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // Without the reset every row after the first would receive the record cached by the first
        // one. The log is cleared for the same reason: an error from an earlier row would
        // otherwise count for this one.
        RemoteConfigs::ResetCacheForTests();
        log.Clear();
        if (c.Text.has_value())
            publisher.SetRemoteConfigText("GameCoreConfig", *c.Text);
        else
            publisher.ClearRemoteConfigText("GameCoreConfig");

        const GameCoreConfig& config = RemoteConfigs::GetItemOrDefault<GameCoreConfig>();
        EXPECT_EQ(config.OfflineMaxMinutes, c.OfflineMaxMinutes);
        EXPECT_FLOAT_EQ(config.BulletSpeed, c.BulletSpeed);
        // No row delivers a valid value for these two fields, so they must hold 2.91 and 3
        // throughout, even in the row where "K" is a word.
        EXPECT_FLOAT_EQ(config.OfflineBonusCoinsPerMinute, 2.91f);
        EXPECT_EQ(config.CannonStartFireSpeed, 3);
        EXPECT_EQ(LoggedReadError(), c.IsError);
    }
}

// The second text differs from the first in two flags, yet neither may show in the record: the
// first read decides the values, and the publisher is asked once.
TEST_F(RemoteConfigsFixture, EachClassIsFetchedOnceAndTheSameInstanceIsHandedOut)
{
    publisher.SetRemoteConfigText("UIConfig", R"({"UseNavBar":false})");
    UIConfig& first = RemoteConfigs::GetItemOrDefault<UIConfig>();
    publisher.SetRemoteConfigText("UIConfig", R"({"UseNavBar":true,"UseNewUpgradePanel":true})");
    UIConfig& second = RemoteConfigs::GetItemOrDefault<UIConfig>();

    EXPECT_EQ(&first, &second);
    EXPECT_FALSE(second.UseNavBar);  // a value delivered later waits for the next start
    EXPECT_FALSE(second.UseNewUpgradePanel);
    EXPECT_EQ(publisher.CallCount("GetRemoteConfigText"), 1u);

    // A change made by one reader is seen by every other.
    first.UseNewInventoryPanel = false;
    EXPECT_FALSE(RemoteConfigs::GetItemOrDefault<UIConfig>().UseNewInventoryPanel);
}

// The name sent to the publisher is the class name without its namespace. Reading one class must
// neither fill nor change the record of another, hence the two separate requests.
TEST_F(RemoteConfigsFixture, ClassesAreCachedApartAndAskedForByTheirShortName)
{
    publisher.SetRemoteConfigText("GameCoreConfig", R"({"A":7})");
    const GameCoreConfig& core = RemoteConfigs::GetItemOrDefault<GameCoreConfig>();
    const UIConfig& ui = RemoteConfigs::GetItemOrDefault<UIConfig>();

    EXPECT_EQ(core.OfflineMaxMinutes, 7);
    EXPECT_TRUE(ui.UseNavBar);
    // Fatal, because the calls are indexed below.
    ASSERT_EQ(publisher.Calls().size(), 2u);
    EXPECT_EQ(publisher.Calls()[0].Arguments.at(0), "GameCoreConfig");
    EXPECT_EQ(publisher.Calls()[1].Arguments.at(0), "UIConfig");
}

// The second text becomes visible only because the cache was cleared in between; without that the
// read would still give 1.
TEST_F(RemoteConfigsFixture, ResetForTestsAsksTheServiceAgain)
{
    publisher.SetRemoteConfigText("GameCoreConfig", R"({"A":1})");
    EXPECT_EQ(RemoteConfigs::GetItemOrDefault<GameCoreConfig>().OfflineMaxMinutes, 1);
    publisher.SetRemoteConfigText("GameCoreConfig", R"({"A":2})");
    RemoteConfigs::ResetCacheForTests();
    EXPECT_EQ(RemoteConfigs::GetItemOrDefault<GameCoreConfig>().OfflineMaxMinutes, 2);
}

TEST_F(RemoteConfigsFixture, WithoutAPublisherServiceTheConstructorValuesServe)
{
    // Removes the publisher that SetUp installed. A missing service counts as having no text and
    // not as an error, so the log must stay empty.
    runtime.SetService<Platform::PublisherService>(nullptr);
    EXPECT_EQ(RemoteConfigs::GetItemOrDefault<GameCoreConfig>().OfflineMaxMinutes, 180);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace Game::Config
