/*
 * Checks the formulas that turn a level number, fire speed, fire power and ability percentage into
 * a level's starting values. The ball-size target comes from a ramp of per-level increments,
 * tested alone and again through Create, which adds power, ball value, colour threshold and boss
 * health. The remaining tests cover the boss rule, which the model works out from its level and an
 * optional match whenever it is asked.
 */
#include "src/core/levels/LevelModelFactory.h"

#include "src/core/config/LevelGameCoreConfig.h"
#include "src/core/levels/ICrossPromoMatch.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace Game::Levels
{
namespace
{

// Passed straight to the factory or the model by pointer, so unlike a service it needs no
// registration.
class FakeMatch final : public ICrossPromoMatch
{
public:
    bool IsActive() const override { return Active; }
    bool Active = false;
};

// The target starts at 20 and adds one increment per level passed: 20 + 5 x 2 = 30 at level 5,
// then 1 a level up to 40 at level 15, and smaller steps after that. Fractions are cut, so slow
// stretches can keep the same target for several levels.
TEST(LevelModelFactory, TargetTotalBallSizeFollowsTheDefaultRamp)
{
    const Config::LevelGameCoreConfig config;
    struct Case
    {
        std::int32_t Level;
        std::int32_t Expected;
    };
    // 315 sums to 76.0 only after rounding away the single-precision drift.
    for (const Case c : {Case{0, 20}, Case{1, 22}, Case{5, 30}, Case{6, 31}, Case{15, 40}, Case{60, 51}, Case{300, 75},
                         Case{315, 76}})
        EXPECT_EQ(LevelModelFactory::GetTargetTotalBallSize(c.Level, config), c.Expected) << "level " << c.Level;
}

TEST(LevelModelFactory, ActiveMatchAddsTenThousandToTheQuota)
{
    const Config::LevelGameCoreConfig config;
    FakeMatch match;
    EXPECT_EQ(LevelModelFactory::GetTargetTotalBallSize(5, config, &match), 30);
    match.Active = true;
    EXPECT_EQ(LevelModelFactory::GetTargetTotalBallSize(5, config, &match), 10030);
}

// The expected 40 is the default ramp's value for level 15. Using the lone step, at 5 a level,
// would give a much larger number. The message must appear once for the one call.
TEST(LevelModelFactory, RampShorterThanFourStepsFallsBackToTheBuiltInRamp)
{
    Config::LevelGameCoreConfig config;
    config.LevelsPreset = {{100, 5.0f}};
    Platform::LogCapture log;
    EXPECT_EQ(LevelModelFactory::GetTargetTotalBallSize(15, config), 40);
    EXPECT_EQ(log.Count("[LevelModelFactory] the level size ramp holds fewer than four steps; using the built-in ramp"), 1u);
}

// The sum runs over the levels below the requested one, 0 to 5 here, and a step's bound is
// exclusive. Levels 0 to 3 add nothing, while 4 and 5 lie past the fourth step and add 1 each. Had
// the fifth step been read, those two would have added 50 each.
TEST(LevelModelFactory, RampReadsOnlyItsFirstFourSteps)
{
    Config::LevelGameCoreConfig config;
    config.StartNumberOfBalls = 0.0f;
    config.LastIncrement = 1.0f;
    config.LevelsPreset = {{1, 0.0f}, {2, 0.0f}, {3, 0.0f}, {4, 0.0f}, {100, 50.0f}};
    EXPECT_EQ(LevelModelFactory::GetTargetTotalBallSize(6, config), 2);  // levels 4 and 5 take the last increment
}

TEST(LevelModelFactory, CreateDerivesPowerValuesAndBossHealth)
{
    const Config::LevelGameCoreConfig config;
    struct Case
    {
        const char* Name;
        std::int32_t Level;
        std::int32_t FireSpeed;
        std::int64_t FirePower;
        float Ability;
        float Power;
        std::int32_t MaxBallValue;
        std::int32_t RedColorAfter;
        std::int32_t BossHealth;
    };
    // F is 1, 2 or 3 for fire power 0, 10 or 20, and P adds the ability's percentage. The largest
    // ball is P x fire speed x 5, so 4.5 x 4 x 5 = 90. Boss health is F x fire speed x a level
    // factor: 2 x 2 x 30 = 120 in the last row.
    const Case cases[] = {
        {"weakest player, level 5: boss trunc(15.5)", 5, 1, 0, 0.0f, 1.0f, 5, 10, 15},
        {"red colour never below 10", 1, 3, 0, 0.0f, 1.0f, 15, 10, 45},
        // F = 3, P = 3 + 3 x 50 / 100 = 4.5; the ability stays out of boss health.
        {"ability multiplier raises power only", 150, 4, 20, 50.0f, 4.5f, 90, 18, 360},
        {"boss factor caps at 30 past level 150", 600, 2, 10, 0.0f, 2.0f, 20, 10, 120},
    };
    for (const Case& c : cases)
    {
        const LevelModel model = LevelModelFactory::Create(c.Level, c.FireSpeed, c.FirePower, c.Ability, config);
        EXPECT_EQ(model.LevelNo, c.Level) << c.Name;
        EXPECT_FLOAT_EQ(model.InitialPlayerPower, c.Power) << c.Name;
        EXPECT_EQ(model.MaxBallValue, c.MaxBallValue) << c.Name;
        EXPECT_EQ(model.RedColorAfter, c.RedColorAfter) << c.Name;
        EXPECT_EQ(model.InitialBossHealth, c.BossHealth) << c.Name;
        EXPECT_EQ(model.CurrentBossHealth, c.BossHealth) << c.Name;
        EXPECT_EQ(model.TargetTotalBallSize, LevelModelFactory::GetTargetTotalBallSize(c.Level, config)) << c.Name;
        EXPECT_FLOAT_EQ(model.MinVisibleBallCount, 1.0f) << c.Name;
        EXPECT_FLOAT_EQ(model.MaxVisibleBallCount, 2.0f) << c.Name;
        EXPECT_EQ(model.CollectedCoins, 0) << c.Name;
        EXPECT_EQ(model.LevelScore, 0) << c.Name;
    }
}

// Casting an infinite float to an integer is undefined in C++, so the limit has to be applied
// before the cast. Boss health stays at 15 because the ability never enters it.
TEST(LevelModelFactory, InfinitePowerSaturatesInsteadOfTurningNegative)
{
    const Config::LevelGameCoreConfig config;
    const LevelModel model =
        LevelModelFactory::Create(5, 1, 0, std::numeric_limits<float>::infinity(), config);
    EXPECT_EQ(model.MaxBallValue, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(model.RedColorAfter, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(model.InitialBossHealth, 15);
}

// Both conditions must hold: a level divisible by five and no active match. Level 16 guards
// against treating everything past 15 as a boss level.
TEST(LevelModel, IsBossLevelOnEveryFifthLevelOutsideAMatch)
{
    FakeMatch match;
    struct Case
    {
        std::int32_t Level;
        bool Active;
        bool Expected;
    };
    for (const Case c : {Case{1, false, false}, Case{4, false, false}, Case{5, false, true}, Case{10, false, true},
                         Case{15, false, true}, Case{16, false, false}, Case{5, true, false}, Case{10, true, false}})
    {
        match.Active = c.Active;
        EXPECT_EQ(LevelModel(c.Level, &match).IsBossLevel(), c.Expected) << c.Level << " match " << c.Active;
    }
    EXPECT_TRUE(LevelModel(20).IsBossLevel());  // no match feature at all
}

// The model keeps a pointer to the match and not the answer, so the match has to outlive the
// model; here it is declared first and therefore destroyed last.
TEST(LevelModel, BossLevelIsDecidedAtEachCall)
{
    FakeMatch match;
    const LevelModel model(10, &match);
    EXPECT_TRUE(model.IsBossLevel());
    match.Active = true;
    EXPECT_FALSE(model.IsBossLevel());
}

}  // namespace
}  // namespace Game::Levels
