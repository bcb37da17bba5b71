/*
 * Checks the rules that pick the level, value and boss for spawned balls, mostly through tables of
 * inputs with hand-worked results. Small helpers build a level and one-element shuffle bags, so
 * the bag draw is fixed and the arithmetic alone decides the outcome. Where a rule draws at
 * random, the test repeats the expected draw on a second generator with the same seed and compares
 * the two. Most rules are static calls, but preset growth keeps its ceilings and spent capacity in
 * a BallValueRules object, so those tests share a fixture and their calls must run in the written
 * order, starting with a first ball.
 */
#include "src/playfield/spawn/BallValueRules.h"

#include "src/core/config/BallGameCoreConfig.h"
#include "src/core/levels/LevelModel.h"

#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace Game::Spawn
{
namespace
{
using Levels::LevelModel;
using Power = BallValueRules::PlayerPower;

// Any fixed number would do, as long as the generator handed to the rule and the one that predicts
// its result both start from it.
constexpr std::uint64_t Seed = 42;

// A bag that always gives the same value: one element per pass.
Utils::ShuffleBag<float> BagOf(float value)
{
    Utils::ShuffleBag<float> bag;
    bag.Add(value, 1);
    return bag;
}

// The number put in the bag is used as a ball level, not as units of size: a drawn 3 stands for a
// ball of 8 units.
Utils::ShuffleBag<int> SizesOf(int size)
{
    Utils::ShuffleBag<int> bag;
    bag.Add(size, 1);
    return bag;
}

// Power 1 leaves values unscaled and the ceiling of 1000000 is far above the small values used
// here, so a test overrides either one only when that rule matters to it.
LevelModel Level(std::int32_t levelNo, std::int32_t spawnedCount, std::int32_t spawnedSize, std::int32_t target)
{
    LevelModel level(levelNo);
    level.SpawnedBallCount = spawnedCount;
    level.SpawnedTotalBallSize = spawnedSize;
    level.TargetTotalBallSize = target;
    level.InitialPlayerPower = 1.0f;
    level.MaxBallValue = 1000000;
    return level;
}

TEST(BallValueRules, NewBallLevelStartsAtOneThenShrinksToTheQuotaLeft)
{
    struct Case
    {
        const char* Name;
        std::int32_t SpawnedCount;
        std::int32_t SpawnedSize;
        // The quota left is Target minus SpawnedSize. A ball of level n takes 2 to the power n
        // units, so with 22 - 17 = 5 left a drawn 3 (8 units) drops to 2 (4 units).
        std::int32_t Target;
        bool EmptyBag;
        int Drawn;
        std::int32_t Expected;
    };
    const Case cases[] = {
        {"the first ball is level 1 whatever the bag says", 0, 0, 22, false, 3, 1},
        {"a drawn level that fits stays", 3, 6, 22, false, 3, 3},
        {"8 units with 5 left lowers to level 2", 3, 17, 22, false, 3, 2},
        {"with 1 unit left only a smallest ball fits", 5, 21, 22, false, 2, 0},
        {"with no quota left the level is 0", 5, 22, 22, false, 3, 0},
        {"past the quota it is still 0, never below", 5, 30, 22, false, 1, 0},
        {"an empty bag gives level 1", 2, 4, 22, true, 0, 1},
        {"an empty bag's level 1 is lowered too", 2, 21, 22, true, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // Each case gets its own bag, so a draw in one case cannot affect the next.
        Utils::ShuffleBag<int> bag = c.EmptyBag ? Utils::ShuffleBag<int>{} : SizesOf(c.Drawn);
        EXPECT_EQ(BallValueRules::GetNewBallLevel(Level(1, c.SpawnedCount, c.SpawnedSize, c.Target), bag), c.Expected);
    }
}

TEST(BallValueRules, NewBallValueFollowsTheClassicSteps)
{
    // Attack 10 and fire speed 5: P = 15, so base = max(2, trunc(0.28 x 15 + 0.18 x 15 x n)).
    const Config::BallGameCoreConfig config;
    // Here n is the number of balls already spawned: for 1 the base is trunc(4.2 + 2.7) = 6, and
    // for 3 it is trunc(4.2 + 8.1) = 12.
    const Power power{.Attack = 10, .FireSpeed = 5};
    struct Case
    {
        const char* Name;
        std::int32_t LevelNo;
        std::int32_t SpawnedCount;
        std::int64_t LevelScore;
        float Multiplier;
        float PlayerPower;
        std::int64_t DrawEnd;  // the value is a draw from LevelNo up to this - 1
    };
    const Case cases[] = {
        // base 6; score 1000 + 10 x 10; d = trunc(0.5 x 1100).
        {"an ordinary ball draws below the multiplied score", 10, 1, 1000, 0.5f, 1.0f, 550},
        // Every third ball: score / 4 = 275, multiplier capped at 0.9: d = trunc(0.9 x 275).
        {"every third ball takes a quarter of the score", 10, 3, 1000, 0.95f, 1.0f, 247},
        // Score 10 / 4 = 2 is below base 12 + 1; d = max(12, trunc(0.5 x 13)).
        {"the divided score never falls below the base", 1, 3, 0, 0.5f, 1.0f, 12},
        // The player's power scales the end: trunc(2.5 x 550).
        {"the level's player power scales the draw", 10, 1, 1000, 0.5f, 2.5f, 1375},
        // trunc(0.01 x 550) = 5 is not above the level: the end becomes 11.
        {"the draw always has a value above the level number", 10, 1, 1000, 0.5f, 0.01f, 11},
        // A score past the 32-bit range: the draw is clamped, not wrapped.
        {"a huge score draws up to the 32-bit limit", 10, 1, std::int64_t{1} << 40, 1.0f, 1.0f,
         std::numeric_limits<std::int32_t>::max()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // Two units per spawned ball keeps the total at 6 or less out of 100, so the last-ball
        // division stays out of these cases.
        LevelModel level = Level(c.LevelNo, c.SpawnedCount, c.SpawnedCount * 2, 100);
        level.LevelScore = c.LevelScore;
        level.InitialPlayerPower = c.PlayerPower;
        level.MaxBallValue = std::numeric_limits<std::int32_t>::max();  // no redraws, no cap
        Utils::ShuffleBag<float> bag = BagOf(c.Multiplier);
        Platform::Random random(Seed);
        const std::int64_t value = BallValueRules::GetNewBallValue(1, level, config, power, bag, random);
        // Equality holds only if the rule's draw matches the first draw of a fresh generator with
        // the same bounds. An extra random draw before it, or a changed bound, can fail these
        // cases even if the value is still in range.
        Platform::Random expected(Seed);
        EXPECT_EQ(value, expected.IntBetween(c.LevelNo, static_cast<std::int32_t>(c.DrawEnd)));
    }
}

TEST(BallValueRules, NewBallValueOfTheFirstAndTheLastBall)
{
    const Config::BallGameCoreConfig config;  // last-ball divider 4
    struct Case
    {
        const char* Name;
        std::int32_t LevelNo;
        std::int32_t SpawnedCount;
        // The new ball's own units count towards the quota of 20: level 1 adds 2, so 18 becomes
        // exactly 20 and is divided, while 10 becomes 12 and is not. Level 2 adds 4, taking 19 to
        // 23.
        std::int32_t SpawnedSize;
        std::int32_t BallLevel;
        std::int32_t MaxBallValue;
        // Division truncates before the minimum applies: 12 / 4 = 3, while 3 / 4 = 0 is raised to
        // 1.
        std::int64_t Expected;
    };
    // Power 0.01 collapses every draw to the level number, so the rule under test decides alone.
    const Case cases[] = {
        {"the first ball is worth the level number", 7, 0, 0, 1, 1000, 7},
        {"a ball that leaves quota keeps its value", 12, 4, 10, 1, 1000, 12},
        {"the ball that uses up the quota is divided", 12, 4, 18, 1, 1000, 3},
        {"the ball that passes the quota is divided too", 12, 4, 19, 2, 1000, 3},
        {"a divided last ball is worth at least 1", 3, 4, 18, 1, 1000, 1},
        // 10 is above the ceiling 4 on every redraw; the last one stands, capped at 2 x 4.
        {"a value above the ceiling is capped at twice the ceiling", 10, 1, 2, 1, 4, 8},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        LevelModel level = Level(c.LevelNo, c.SpawnedCount, c.SpawnedSize, 20);
        level.InitialPlayerPower = 0.01f;
        level.MaxBallValue = c.MaxBallValue;
        Utils::ShuffleBag<float> bag = BagOf(0.05f);
        Platform::Random random(Seed);
        EXPECT_EQ(BallValueRules::GetNewBallValue(c.BallLevel, level, config, {.Attack = 1, .FireSpeed = 3}, bag, random),
                  c.Expected);
    }
}

TEST(BallValueRules, NewBallValueSurvivesZeroDividersAndAnEmptyBag)
{
    Config::BallGameCoreConfig config;
    config.DividerNumber = 0;
    config.DividerMultiplier = 0;
    config.LastBallDividerMultiplier = 0;
    // With 18 of 20 units spawned, a level 1 ball fills the quota, so the zero last-ball divider
    // is really reached.
    LevelModel level = Level(5, 3, 18, 20);
    level.LevelScore = 500;
    Utils::ShuffleBag<float> empty;
    Platform::Random random(Seed);
    // An empty bag multiplies by nothing, so d is the base 3 and the draw is the level number; the last
    // ball's divider of 0 divides by 1.
    EXPECT_EQ(BallValueRules::GetNewBallValue(1, level, config, {.Attack = 1, .FireSpeed = 3}, empty, random), 5);
}

struct PresetGrowth : ::testing::Test
{
    Config::BallGameCoreConfig config;
    // Carries the ceilings and the spent capacity from one call to the next. GoogleTest builds a
    // new fixture for each test, so nothing leaks between tests.
    BallValueRules rules;
    const Power power{.Attack = 6, .FireSpeed = 4};  // b = 10

    void SetUp() override
    {
        // First ceiling (1 + 0 x 10) x 10 = 10; e = 10 / 2 = 5; a flat 5 x 6 = 30 per capacity below 3,
        // then 5 x k x 0.2 = k.
        config.InitialPlayerPowerBase = 1.0f;
        config.DpsPlayerMultiplier = 0.0f;
        config.FinalCapacityGrowthDivider = 2.0f;
        config.LinearGrowthMultiplier = 6.0f;
        config.NonLinearGrowthMultiplier = 0.2f;
        config.SetNonLinearThreshold = 3.0f;
    }

    // Spent is the running total for the level, not the amount since the last call. The generator
    // restarts on every call, so only the state in rules links one call to another.
    std::int64_t Value(std::int32_t spawnedCount, float spent, bool isLast, float multiplier = 1.0f)
    {
        LevelModel level = Level(2, spawnedCount, spawnedCount, 100);
        Platform::Random random(Seed);
        return rules.GetBaseBallValue(level, config, power, spent, multiplier, isLast, random);
    }
    // Mirrors the rule: draw between the level number 2 and the ceiling, multiply, truncate, then
    // raise to at least 2. The 2 must match the level number that Value passes.
    static std::int64_t Expected(float ceiling, float multiplier = 1.0f)
    {
        Platform::Random random(Seed);
        const float r = random.FloatBetween(2.0f, ceiling);
        return std::max<std::int64_t>(static_cast<std::int64_t>(r * multiplier), 2);
    }
};

TEST_F(PresetGrowth, TheFirstBallSetsTheCeilingAndIsWorthTheLevelNumber)
{
    EXPECT_EQ(Value(0, 0.0f, false), 2);
    EXPECT_FLOAT_EQ(rules.FirstMaxBallValue(), 10.0f);
    EXPECT_FLOAT_EQ(rules.PreviousMaxBallValue(), 10.0f);
    EXPECT_EQ(rules.PreviousSpentCapacity(), 0);
}

// Spent capacity counts in whole steps, so 4.5 gives k = 1..4. An ordinary ball uses the grown
// ceiling without storing it; a preset's last ball stores both the ceiling and the capacity.
TEST_F(PresetGrowth, TheCeilingGrowsWithSpentCapacityAndIsCommittedByAPresetsLastBall)
{
    Value(0, 0.0f, false);
    EXPECT_EQ(Value(1, 0.0f, false), Expected(10.0f));  // nothing spent yet
    // k = 1..4: 30 + 30 + 3 + 4 = 67, not committed by an ordinary ball.
    EXPECT_EQ(Value(2, 4.5f, false), Expected(77.0f));
    EXPECT_FLOAT_EQ(rules.PreviousMaxBallValue(), 10.0f);
    // The same 4.5 gives 77 again because the previous call stored nothing. Had it committed, the
    // growth would now start from 77 with no new steps to add.
    EXPECT_EQ(Value(3, 4.5f, true), Expected(77.0f));
    EXPECT_FLOAT_EQ(rules.PreviousMaxBallValue(), 77.0f);
    EXPECT_EQ(rules.PreviousSpentCapacity(), 4);
    // Growth after the commit starts above the committed capacity: k = 5..6.
    EXPECT_EQ(Value(4, 6.0f, false), Expected(88.0f));
    // A multiplier that takes the value below the level number gives the level number.
    EXPECT_EQ(Value(5, 6.0f, false, 0.01f), 2);
    // A new level's first ball starts over.
    EXPECT_EQ(Value(0, 0.0f, false), 2);
    EXPECT_EQ(rules.PreviousSpentCapacity(), 0);
    EXPECT_FLOAT_EQ(rules.PreviousMaxBallValue(), 10.0f);
}

// Adding one step at a time would take a billion iterations for this capacity.
TEST_F(PresetGrowth, AHugeDeliveredCapacityCostsNoLoop)
{
    Value(0, 0.0f, false);
    // Passed as a last ball so that the grown ceiling is stored and can be read back below.
    const std::int64_t value = Value(1, 1.0e9f, true);
    // A ceiling near 5e17 still fits in 64 bits; a narrower conversion on the way could lose the
    // value.
    EXPECT_GE(value, 2);
    // The sum of k up to 1e9 is about 5e17, so the bound leaves ample room for float rounding.
    EXPECT_GT(rules.PreviousMaxBallValue(), 1.0e17f);  // about 1e9 squared / 2
}

TEST(BallValueRules, BossBallValueGrowsFromTheLevelScore)
{
    struct Case
    {
        const char* Name;
        std::int32_t LevelNo;
        std::int64_t LevelScore;
        float Multiplier;
        float PlayerPower;
        std::int64_t DrawEnd;
    };
    // The score gains 10 per level number before the multiplier. The attack plus fire speed
    // minimum applies before the player power: in the last case 0 becomes 7, then 0.1 x 7
    // truncates to 0, and the end is raised to 20 + 1.
    const Case cases[] = {
        {"the multiplied score", 5, 950, 0.1f, 1.0f, 100},          // 0.1 x (950 + 50)
        {"at least attack plus fire speed", 5, 0, 0.02f, 1.0f, 7},  // 0.02 x 50 = 1 < 3 + 4
        {"scaled by the player power", 5, 950, 0.1f, 1.5f, 150},
        {"always above the level number", 20, 0, 0.0f, 0.1f, 21},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        LevelModel level = Level(c.LevelNo, 0, 0, 0);
        level.LevelScore = c.LevelScore;
        level.InitialPlayerPower = c.PlayerPower;
        Utils::ShuffleBag<float> bag = BagOf(c.Multiplier);
        Platform::Random random(Seed);
        Platform::Random expected(Seed);
        EXPECT_EQ(BallValueRules::GetBossBallValue(level, {.Attack = 3, .FireSpeed = 4}, bag, random),
                  expected.IntBetween(c.LevelNo, static_cast<std::int32_t>(c.DrawEnd)));
    }
}

TEST(BallValueRules, SplitHalvesAreWorthHalfTheOriginalValueAtLeastOne)
{
    // Halves round down, so 7 gives 3, and both 1 and 0 are raised to 1. The 2 to the power 50
    // case needs 64-bit arithmetic throughout.
    const std::int64_t cases[][2] = {{1, 1}, {2, 1}, {7, 3}, {10, 5}, {0, 1}, {std::int64_t{1} << 50, std::int64_t{1} << 49}};
    for (const auto& c : cases)
        EXPECT_EQ(BallValueRules::GetSplitBallValue(c[0]), c[1]) << "original " << c[0];
}

TEST(BallValueRules, PowerUpChanceRisesWithAttemptsUpToItsCapAndItsValueWithTheUpgrades)
{
    const Config::BallGameCoreConfig config;  // 14 rising to 22; health multiplier 3
    // Each failed attempt adds one point: 14 + 5 = 19, and 14 + 8 = 22 just reaches the cap, which
    // 30 attempts cannot pass.
    const std::int64_t chances[][2] = {{0, 14}, {5, 19}, {8, 22}, {30, 22}};
    for (const auto& c : chances)
        EXPECT_EQ(BallValueRules::GetPowerUpChance(config, c[0]), c[1]) << c[0] << " failed attempts";

    struct Case
    {
        std::int32_t FireSpeed;
        std::int32_t FirePower;
        std::int32_t LevelNo;
        std::int64_t Expected;
    };
    // The results follow 3 x (fire speed + fire power + level - 1), with the sum at least 1. So 2
    // + 3 + 4 = 9 gives 27, while levels 1 and 2 without upgrades both give 3.
    const Case values[] = {{0, 0, 1, 3}, {0, 0, 2, 3}, {2, 3, 5, 27}, {10, 20, 31, 180}};
    for (const Case& c : values)
        EXPECT_EQ(BallValueRules::GetPowerUpBallValue(config, c.FireSpeed, c.FirePower, c.LevelNo), c.Expected)
            << c.FireSpeed << " + " << c.FirePower << " + level " << c.LevelNo;
}

TEST(BallValueRules, BossKindAndHealthTakeTurnsEveryFiveLevels)
{
    struct Case
    {
        std::int32_t LevelNo;
        std::int32_t Health;
        Ball::BallType Type;
        std::int32_t Expected;
    };
    // The kind repeats every 15 levels, so level 20 matches level 5. BossFloat keeps 70% of the
    // health and BossRoll 60%, rounded down: 15 x 0.7 = 10.5 gives 10, and 49 x 0.6 = 29.4 gives
    // 29.
    const Case cases[] = {
        {5, 100, Ball::BallType::BossEight, 100}, {10, 100, Ball::BallType::BossFloat, 70},
        {15, 100, Ball::BallType::BossRoll, 60},  {20, 100, Ball::BallType::BossEight, 100},
        {25, 15, Ball::BallType::BossFloat, 10},  {30, 49, Ball::BallType::BossRoll, 29},
    };
    for (const Case& c : cases)
    {
        const BossChoice boss = BallValueRules::ChooseBoss(c.LevelNo, c.Health);
        EXPECT_EQ(boss.Type, c.Type) << "level " << c.LevelNo;
        EXPECT_EQ(boss.Health, c.Expected) << "level " << c.LevelNo;
    }
}

}  // namespace
}  // namespace Game::Spawn
