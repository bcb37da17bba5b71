/*
 * Pins the default values and short JSON keys of the remote config records, then checks how
 * delivered text changes them. The first tests write default-built records to text and compare
 * whole strings, so a renamed key, a moved field or a changed default shows up at once. The later
 * tests hand a text to a recording publisher and read the record back through RemoteConfigs, which
 * caches what it has read; their fixture therefore clears that cache around each test. Together
 * they show that scalar fields left out of a text keep their defaults, while a list that is given
 * replaces the default list.
 */
#include "src/core/config/BallGameCoreConfig.h"
#include "src/core/config/GameCoreConfig.h"
#include "src/core/config/LevelGameCoreConfig.h"
#include "src/core/config/LevelsPresetsConfig.h"
#include "src/core/config/RemoteConfigs.h"
#include "src/core/config/UIConfig.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/publisher/RecordingPublisher.h"
#include "platform/storage/JsonRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Game::Config
{
namespace
{

// The written form pins every default together with the key it travels under.
TEST(GameCoreConfig, DefaultsUnderTheirShortKeys)
{
    // The comparison covers key order and number form too: whole-number fields are written as 180
    // and 3, while a float with a whole value keeps its decimal point, as in 20.0.
    EXPECT_EQ(Platform::JsonRecord::ToText(GameCoreConfig{}),
              R"({"A":180,"B":0.1,"C":2.91,"D":0.2,"E":20.0,"F":1.75,"G":0.0015,"H":0.1,"I":0.1,"J":500.0,"K":3})");
}

TEST(BallGameCoreConfig, DefaultsUnderTheirShortKeys)
{
    EXPECT_EQ(Platform::JsonRecord::ToText(BallGameCoreConfig{}),
              R"({"A":0.59,"B":0.47,"C":18.0,"D":20.3,"E":22.6,"F":24.9,"G":1.1225,"H":1.935,"I":14,"J":22,"K":3,"L":2,)"
              R"("M":2.5,"N":5.0,"O":0.28,"P":0.18,"Q":10,"R":3,"S":4,"T":4,"U":1.0,"V":2.2,"W":0.2,"X":0.25,"Y":0.0138,)"
              R"("Z":10.5,"AA":6.0,"AB":12.0})");
}

TEST(LevelGameCoreConfig, DefaultsUnderTheirShortKeys)
{
    // The ramp under "O" is part of the defaults of the outer record. A single LevelBallsCount
    // starts at zero, as the second check shows, and that matters when a delivered list is read.
    EXPECT_EQ(Platform::JsonRecord::ToText(LevelGameCoreConfig{}),
              R"({"A":2,"B":4,"C":4,"D":2,"E":0.02,"F":0.05,"G":0.08,"H":0.11,"I":10,"J":4,"K":2,"L":1,"M":20.0,"N":0.05,)"
              R"("O":[{"P":5,"Q":2.0},{"P":15,"Q":1.0},{"P":60,"Q":0.25},{"P":300,"Q":0.1}]})");
    EXPECT_EQ(Platform::JsonRecord::ToText(LevelBallsCount{}), R"({"P":0,"Q":0.0})");
}

TEST(UIConfig, DefaultsUnderTheirFieldNames)
{
    EXPECT_EQ(Platform::JsonRecord::ToText(UIConfig{}), R"({"UseNewInventoryPanel":true,"UseNavBar":true,"UseNewUpgradePanel":false})");
}

// The one range inside a default LevelsPresetsConfig is not a default LevelParams: it runs to
// level 777 where a bare one ends at 10, and it names Preset1 where a bare one names no preset.
// Entries read from a text start from the bare values.
TEST(LevelsPresetsConfig, DefaultRangeAndEntryDefaultsDiffer)
{
    const LevelsPresetsConfig config;
    EXPECT_FALSE(config.IsFeatureEnabled);
    // Fatal, because the next check indexes the first entry.
    ASSERT_EQ(config.LevelParams.size(), 1u);
    EXPECT_EQ(Platform::JsonRecord::ToText(config.LevelParams[0]),
              R"({"C":1,"D":777,"E":15.0,"F":5.0,"G":true,"H":["Preset1"],"CurrentPreset":null})");
    EXPECT_EQ(Platform::JsonRecord::ToText(LevelParams{}),
              R"({"C":1,"D":10,"E":30.0,"F":5.0,"G":false,"H":[],"CurrentPreset":null})");
    EXPECT_EQ(Platform::JsonRecord::ToText(LevelPreset{}),
              R"({"I":"Preset1","J":1.0,"K":1.0,"L":1.0,"M":30.0,"N":4.0,"O":4.0,"P":false,"Q":[],"U":false,"V":false,)"
              R"("W":"","Y":false,"X":false,"BallSizes":[]})");
    EXPECT_EQ(Platform::JsonRecord::ToText(BallTypes{}), R"({"R":1,"S":1})");
}

TEST(LevelsPresetsConfig, TheFiveDefaultPresets)
{
    // One row for each built-in preset, holding the fields that differ between them. Values shared
    // by all five, such as the weight of 1.0 and the single ball type, are checked directly in the
    // loop.
    struct Expected
    {
        const char* Id;
        float SpawnDelay, BallValueMultiplier, Capacity, MinBallInScreenToStartSpawn, MaxBallInScreen;
        int BallSize, BallCount;
        bool RandomBalls, ForceSpawnPowerUpBall, BlockToSpawnPowerUpBall;
        const char* AlertWord;
    };
    const Expected expected[] = {
        {"Preset1", 1.0f, 0.01f, 1.0f, 1.0f, 8.0f, 0, 20, true, false, true, ""},
        {"Preset2", 0.1f, 0.05f, 15.0f, 1.0f, 22.0f, 3, 4, true, true, false, "BIG BLAAAASTING"},
        {"Preset3", 0.1f, 0.5f, 5.0f, 1.0f, 1.0f, 0, 5, false, true, false, ""},
        {"Preset4", 0.1f, 0.1f, 5.0f, 1.0f, 10.0f, 0, 10, false, false, false, "Holly shit they is so small"},
        {"Preset5", 0.1f, 0.1f, 5.0f, 2.0f, 44.0f, 3, 3, false, false, false, ""},
    };
    const LevelsPresetsConfig config;
    // Stops the test when the counts differ, since the loop uses one index for both lists. The
    // order of the presets is therefore pinned as well.
    ASSERT_EQ(config.LevelsPresets.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i)
    {
        const Expected& e = expected[i];
        const LevelPreset& preset = config.LevelsPresets[i];
        // Adds the preset id to any failure message in this pass, as the checks below do not name
        // the row themselves.
        SCOPED_TRACE(e.Id);
        EXPECT_EQ(preset.PresetID, e.Id);
        EXPECT_FLOAT_EQ(preset.Weight, 1.0f);
        EXPECT_FLOAT_EQ(preset.SpawnDelay, e.SpawnDelay);
        EXPECT_FLOAT_EQ(preset.BallValueMultiplier, e.BallValueMultiplier);
        EXPECT_FLOAT_EQ(preset.Capacity, e.Capacity);
        EXPECT_FLOAT_EQ(preset.MinBallInScreenToStartSpawn, e.MinBallInScreenToStartSpawn);
        EXPECT_FLOAT_EQ(preset.MaxBallInScreen, e.MaxBallInScreen);
        ASSERT_EQ(preset.BallTypes.size(), 1u);
        EXPECT_EQ(preset.BallTypes[0].BallSize, e.BallSize);
        EXPECT_EQ(preset.BallTypes[0].BallCount, e.BallCount);
        EXPECT_EQ(preset.RandomBalls, e.RandomBalls);
        EXPECT_EQ(preset.ForceSpawnPowerUpBall, e.ForceSpawnPowerUpBall);
        EXPECT_EQ(preset.BlockToSpawnPowerUpBall, e.BlockToSpawnPowerUpBall);
        EXPECT_EQ(preset.AlertWord, e.AlertWord);
        EXPECT_FALSE(preset.RightSpawn);
        EXPECT_FALSE(preset.LeftSpawn);
        EXPECT_TRUE(preset.BallSizes.empty());
    }
}

// Delivered texts, read the way the game reads them: through the publisher's service.
struct DeliveredRecordFixture : ::testing::Test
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
        EXPECT_TRUE(log.Lines().empty());
    }
};

// "A" and "AA" must reach different fields, and a whole number such as 9 must be accepted for a
// float. "G" is not in the text, so the ball speed multiplier stays at 1.1225.
TEST_F(DeliveredRecordFixture, BallGameCoreConfigReadsTwoLetterKeys)
{
    publisher.SetRemoteConfigText("BallGameCoreConfig", R"({"A":0.5,"Z":9,"AA":7,"AB":13.5})");
    const BallGameCoreConfig& config = RemoteConfigs::GetItemOrDefault<BallGameCoreConfig>();
    EXPECT_FLOAT_EQ(config.BallJumpHeightMultiplier, 0.5f);
    EXPECT_FLOAT_EQ(config.FinalCapacityGrowthDivider, 9.0f);
    EXPECT_FLOAT_EQ(config.LinearGrowthMultiplier, 7.0f);
    EXPECT_FLOAT_EQ(config.SetNonLinearThreshold, 13.5f);
    EXPECT_FLOAT_EQ(config.BallSpeedMultiplier, 1.1225f);
}

// Five delivered entries take the place of the four default ones, which shows that the lists are
// neither merged nor matched by position.
TEST_F(DeliveredRecordFixture, LevelGameCoreConfigRampIsReplacedWhole)
{
    publisher.SetRemoteConfigText("LevelGameCoreConfig", R"({"O":[{"P":1,"Q":3},{"P":2},{"Q":0.5},{"P":40,"Q":0.2},{"P":90,"Q":0.01}]})");
    const LevelGameCoreConfig& config = RemoteConfigs::GetItemOrDefault<LevelGameCoreConfig>();
    ASSERT_EQ(config.LevelsPreset.size(), 5u);
    EXPECT_EQ(config.LevelsPreset[0].Level, 1);
    EXPECT_FLOAT_EQ(config.LevelsPreset[0].Increment, 3.0f);
    // Entries start empty, not from the default ramp.
    EXPECT_EQ(config.LevelsPreset[1].Level, 2);
    // The second default entry has an increment of 1.0, so 0.0 here proves that the omitted "Q"
    // came from an empty entry. In the same way the third entry gets level 0 and not the default
    // 60.
    EXPECT_FLOAT_EQ(config.LevelsPreset[1].Increment, 0.0f);
    EXPECT_EQ(config.LevelsPreset[2].Level, 0);
    EXPECT_EQ(config.LevelsPreset[4].Level, 90);
    // Fields outside "O" are not named in the text and keep their defaults.
    EXPECT_EQ(config.SmallBallInLevelCount, 2);
    EXPECT_FLOAT_EQ(config.StartNumberOfBalls, 20.0f);
}

// Gives only the preset list, with one entry that sets an id and a ball type. The range list is
// not named and keeps its default entry, which still refers to Preset1 although the delivered list
// holds only preset A.
TEST_F(DeliveredRecordFixture, LevelsPresetsConfigTextWithOnePreset)
{
    publisher.SetRemoteConfigText("LevelsPresetsConfig", R"({"T":[{"I":"A","Q":[{"R":2,"S":6}]}]})");
    const LevelsPresetsConfig& config = RemoteConfigs::GetItemOrDefault<LevelsPresetsConfig>();
    EXPECT_FALSE(config.IsFeatureEnabled);
    ASSERT_EQ(config.LevelsPresets.size(), 1u);
    const LevelPreset& preset = config.LevelsPresets[0];
    EXPECT_EQ(preset.PresetID, "A");
    EXPECT_FLOAT_EQ(preset.Weight, 1.0f);
    // 30.0 is the capacity of a bare LevelPreset. The built-in Preset1 has 1.0, so the entry was
    // not read over the default at the same position.
    EXPECT_FLOAT_EQ(preset.Capacity, 30.0f);
    ASSERT_EQ(preset.BallTypes.size(), 1u);
    EXPECT_EQ(preset.BallTypes[0].BallSize, 2);
    EXPECT_EQ(preset.BallTypes[0].BallCount, 6);
    ASSERT_EQ(config.LevelParams.size(), 1u);
    EXPECT_EQ(config.LevelParams[0].MaxLevel, 777);
    EXPECT_EQ(config.LevelParams[0].LevelPresetsIDs, std::vector<std::string>{"Preset1"});
}

// Delivers a value for nearly every key and writes the result back, so one string comparison
// covers both directions. Whole numbers given for float fields return with a decimal point, for
// example 12 as 12.0. Keys left out, such as "Q", "BallSizes" and "CurrentPreset", come back with
// their empty defaults.
TEST_F(DeliveredRecordFixture, LevelsPresetsConfigReadsEveryPresetAndRangeKey)
{
    publisher.SetRemoteConfigText("LevelsPresetsConfig",
                                  R"({"A":true,"B":[{"C":3,"D":9,"E":12,"F":2,"G":true,"H":["X","Y"]}],)"
                                  R"("T":[{"I":"X","J":2,"K":0.3,"L":0.7,"M":8,"N":3,"O":6,"P":true,"U":true,"V":true,)"
                                  R"("W":"GO","Y":true,"X":true}]})");
    const LevelsPresetsConfig& config = RemoteConfigs::GetItemOrDefault<LevelsPresetsConfig>();
    EXPECT_TRUE(config.IsFeatureEnabled);
    ASSERT_EQ(config.LevelParams.size(), 1u);
    EXPECT_EQ(Platform::JsonRecord::ToText(config.LevelParams[0]),
              R"({"C":3,"D":9,"E":12.0,"F":2.0,"G":true,"H":["X","Y"],"CurrentPreset":null})");
    ASSERT_EQ(config.LevelsPresets.size(), 1u);
    EXPECT_EQ(Platform::JsonRecord::ToText(config.LevelsPresets[0]),
              R"({"I":"X","J":2.0,"K":0.3,"L":0.7,"M":8.0,"N":3.0,"O":6.0,"P":true,"Q":[],"U":true,"V":true,)"
              R"("W":"GO","Y":true,"X":true,"BallSizes":[]})");
}

// One key is enough to change one flag: the other two keep their defaults, one true and one false.
TEST_F(DeliveredRecordFixture, UIConfigTurnsTheNavigationBarOffAndKeepsTheNewCurrencyPanel)
{
    publisher.SetRemoteConfigText("UIConfig", R"({"UseNavBar":false})");
    const UIConfig& config = RemoteConfigs::GetItemOrDefault<UIConfig>();
    EXPECT_FALSE(config.UseNavBar);
    EXPECT_TRUE(config.UseNewInventoryPanel);
    EXPECT_FALSE(config.UseNewUpgradePanel);
}

// Every key gets a different number, 1 to 11, so two swapped keys would show in the written text.
// "A" and "K" are whole-number fields and come back without a decimal point.
TEST_F(DeliveredRecordFixture, GameCoreConfigReadsEveryShortKey)
{
    publisher.SetRemoteConfigText("GameCoreConfig",
                                  R"({"A":1,"B":2,"C":3,"D":4,"E":5,"F":6,"G":7,"H":8,"I":9,"J":10,"K":11})");
    EXPECT_EQ(Platform::JsonRecord::ToText(RemoteConfigs::GetItemOrDefault<GameCoreConfig>()),
              R"({"A":1,"B":2.0,"C":3.0,"D":4.0,"E":5.0,"F":6.0,"G":7.0,"H":8.0,"I":9.0,"J":10.0,"K":11})");
}

}  // namespace
}  // namespace Game::Config
