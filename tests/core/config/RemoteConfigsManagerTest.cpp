/*
 * Tests that the manager fetches its records once, in a fixed order, when Init is called, and then
 * hands out the instances that RemoteConfigs caches. The publisher records each request, which
 * gives the tests both the order and the count. Init has to come before a fetched record is read,
 * and the last test covers what happens otherwise.
 */
#include "src/core/config/RemoteConfigsManager.h"

#include "src/core/config/CannonHealthConfig.h"
#include "src/core/config/weapons/BulletsConfig.h"
#include "src/core/config/weapons/WeaponsConfig.h"

#include "src/core/config/BallGameCoreConfig.h"
#include "src/core/config/BoostersConfig.h"
#include "src/core/config/GameCoreConfig.h"
#include "src/core/config/LevelGameCoreConfig.h"
#include "src/core/config/LevelsPresetsConfig.h"
#include "src/core/config/PowerUpDropsConfig.h"
#include "src/core/config/RemoteConfigs.h"
#include "src/core/config/UIConfig.h"
#include "src/core/services/AdsConfig.h"
#include "src/core/services/SkipitsConfig.h"

#include "platform/core/Runtime.h"
#include "platform/publisher/RecordingPublisher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Game::Config
{
namespace
{

// The manager is built before SetUp installs the publisher, so its requests have to wait for Init.
// Clearing the cache in SetUp is what makes the request count reliable: a record left by an
// earlier test would be handed out without a new request.
struct RemoteConfigsManagerFixture : ::testing::Test
{
    Platform::Runtime runtime;
    Platform::RecordingPublisher publisher;
    RemoteConfigsManager manager;

    void SetUp() override
    {
        RemoteConfigs::ResetCacheForTests();
        runtime.SetService<Platform::PublisherService>(&publisher);
    }
    void TearDown() override { RemoteConfigs::ResetCacheForTests(); }
};

TEST_F(RemoteConfigsManagerFixture, InitFetchesInOrderAndHoldsTheCachedInstances)
{
    // The texts must be in place before Init, because a record is not read again once it is
    // cached.
    publisher.SetRemoteConfigText("GameCoreConfig", R"({"A":240})");
    publisher.SetRemoteConfigText("BoostersConfig", R"({"E":false,"L":12})");
    manager.Init();

    std::vector<std::string> asked;
    for (const Platform::PublisherCall& call : publisher.Calls())
        asked.push_back(call.Arguments.at(0));
    // Both the order and the set of names are pinned: adding, dropping or moving a fetch in Init
    // changes this list.
    EXPECT_EQ(asked, (std::vector<std::string>{"GameCoreConfig", "CannonHealthConfig", "BallGameCoreConfig", "LevelGameCoreConfig",
                                               "AdsConfig", "UIConfig", "BoostersConfig", "SkipitsConfig", "LevelsPresetsConfig",
                                               "PowerUpDropsConfig"}));

    EXPECT_EQ(manager.GameCoreConfig().OfflineMaxMinutes, 240);
    // Addresses are compared, not values, since a copy with equal fields would pass a value check
    // but miss changes made later through the cache.
    EXPECT_EQ(&manager.GameCoreConfig(), &RemoteConfigs::GetItemOrDefault<GameCoreConfig>());
    EXPECT_EQ(&manager.BallGameCoreConfig(), &RemoteConfigs::GetItemOrDefault<BallGameCoreConfig>());
    EXPECT_EQ(&manager.LevelGameCoreConfig(), &RemoteConfigs::GetItemOrDefault<LevelGameCoreConfig>());
    EXPECT_EQ(&manager.UIConfig(), &RemoteConfigs::GetItemOrDefault<UIConfig>());
    EXPECT_EQ(&manager.BoostersConfig(), &RemoteConfigs::GetItemOrDefault<BoostersConfig>());
    // Shows that the delivered values arrived: "E" turned the boosters off and "L" set the level
    // to 12.
    EXPECT_FALSE(manager.BoostersConfig().BoostersEnabled);
    EXPECT_EQ(manager.BoostersConfig().LevelToShow, 12);
    EXPECT_EQ(&manager.LevelsPresetsConfig(), &RemoteConfigs::GetItemOrDefault<LevelsPresetsConfig>());
    EXPECT_EQ(&manager.PowerUpDropsConfig(), &RemoteConfigs::GetItemOrDefault<PowerUpDropsConfig>());
    EXPECT_EQ(&manager.CannonHealthConfig(), &RemoteConfigs::GetItemOrDefault<CannonHealthConfig>());
    EXPECT_EQ(&manager.AdsConfig(), &RemoteConfigs::GetItemOrDefault<Ads::AdsConfig>());
    EXPECT_EQ(&manager.SkipitsConfig(), &RemoteConfigs::GetItemOrDefault<Ads::SkipitsConfig>());
    // The weapon and bullet tables are the manager's own, made from their constructors: never asked for.
    EXPECT_FALSE(manager.WeaponsConfig().WeaponsEnabled);
    EXPECT_NE(manager.BulletsConfig().FindBulletConfig(1), nullptr);
    // Ten requests match the ten names above, so the GetItemOrDefault calls in the comparisons
    // were all served from the cache.
    EXPECT_EQ(publisher.CallCount("GetRemoteConfigText"), 10u);
}

// Init is left out on purpose. The accessors must throw and not return a default record, so a
// wrong start-up order is noticed at the first read. Three of the records stand for the rest.
TEST_F(RemoteConfigsManagerFixture, ReadingARecordBeforeInitIsAMistake)
{
    EXPECT_THROW(manager.GameCoreConfig(), std::logic_error);
    EXPECT_THROW(manager.LevelsPresetsConfig(), std::logic_error);
    EXPECT_THROW(manager.AdsConfig(), std::logic_error);
}

}  // namespace
}  // namespace Game::Config
