/*
 * Pins the written form and defaults of two configs, then checks how a delivered text is laid over
 * one of them. The first two tests compare the whole JSON string of a default-built config, so a
 * changed value, key or field order fails. The last hands a partial text to the publisher and
 * reads the config back through the remote config lookup.
 */
#include "src/core/config/PowerUpDropsConfig.h"

#include "src/core/config/MultiplySpinnerConfig.h"
#include "src/core/config/RemoteConfigs.h"

#include "platform/core/Runtime.h"
#include "platform/publisher/RecordingPublisher.h"
#include "platform/storage/JsonRecord.h"

#include <gtest/gtest.h>

#include <vector>

namespace Game::Config
{
namespace
{

using Data::InventoryType;
using PowerUps::PowerUpType;

// The written form pins every default together with the key it travels under; enumerations as numbers.
TEST(PowerUpDropsConfig, DefaultsUnderTheirShortKeys)
{
    // A dictionary is written as two parallel arrays paired by position: in C, key 0 has 4, key 1
    // has 0, key 2 has 1.
    EXPECT_EQ(Platform::JsonRecord::ToText(PowerUpDropsConfig{}),
              R"({"M":0.5,"C":{"keys":[0,1,2,3,4],"values":[4,0,1,1,0]},"W":[{"I":4,"C":{"keys":[20],"values":[1]}}],)"
              R"("P":{"keys":[50,60],"values":[{"U":[0.5,0.7,0.9],"B":[0.9,0.95,0.99]},{"U":[0.5,0.7,0.9],"B":[0.9,0.95,0.99]}]}})");
}

TEST(MultiplySpinnerConfig, DefaultsUnderTheirNames)
{
    EXPECT_EQ(Platform::JsonRecord::ToText(MultiplySpinnerConfig{}),
              R"({"Enabled":false,"MultiplierWinValues":[1.5,2.0,3.0],"MultiplierLoseValues":[1.5,2.5,3.0],)"
              R"("LevelCompleteDiamondsCount":10,"LevelLoseDiamondsMax":50,"AddDiamondOnLosePercent":25,)"
              R"("BonusDiamondsAfter":5,"BonusCoinsDivider":2.5})");
}

// A delivered dictionary replaces the default pairs; a delivered weapon entry and progress entry start
// from their own defaults.
TEST(PowerUpDropsConfig, ADeliveredTextReplacesWhatItNames)
{
    Platform::Runtime runtime;
    Platform::RecordingPublisher publisher;
    runtime.SetService<Platform::PublisherService>(&publisher);
    // Cleared here so the config is built from this publisher's text, and again at the end so the
    // result does not reach a later test.
    RemoteConfigs::ResetCacheForTests();
    publisher.SetRemoteConfigText("PowerUpDropsConfig",
                                  R"({'M':0.75,'C':{'keys':[3],'values':[5]},'W':[{'I':2}],'P':{'keys':[50],'values':[{'U':[0.25]}]}})");
    const PowerUpDropsConfig& config = RemoteConfigs::GetItemOrDefault<PowerUpDropsConfig>();

    EXPECT_FLOAT_EQ(config.CoinMultiplier, 0.75f);
    ASSERT_EQ(config.DropConfigs.Count(), 1u);
    EXPECT_EQ(*config.DropConfigs.Find(PowerUpType::Freeze), 5);
    ASSERT_EQ(config.WeaponDropConfigs.size(), 1u);
    EXPECT_EQ(config.WeaponDropConfigs[0].WeaponId, 2);
    // The entry names only its I, so its own C keeps the five default pairs.
    EXPECT_EQ(config.WeaponDropConfigs[0].DropConfigs.Count(), 5u);
    EXPECT_EQ(*config.WeaponDropConfigs[0].DropConfigs.Find(PowerUpType::CoinPack), 4);
    ASSERT_EQ(config.ProgressDropConfigs.Count(), 1u);
    const LevelProgressDrop& cups = *config.ProgressDropConfigs.Find(InventoryType::Cup);
    // U is replaced as a whole, three values by one, while the unnamed B keeps its default.
    EXPECT_EQ(cups.UsualLevelDropProgress, (std::vector<float>{0.25f}));
    EXPECT_EQ(cups.BossLevelDropProgress, (std::vector<float>{0.9f, 0.95f, 0.99f}));
    EXPECT_EQ(config.ProgressDropConfigs.Find(InventoryType::Star), nullptr);
    RemoteConfigs::ResetCacheForTests();
}

}  // namespace
}  // namespace Game::Config
