/*
 * Checks which drops the drop manager creates, what they are worth and when they leave the field.
 * A test sets up the rig (upgrades, weapon, league, weight tables), calls Start, lets StartLevel
 * hand back the level model, and then bursts balls or dispatches signals. Results are read from
 * the drops on the field, the manager's totals, the inventory, the log and the audio device. Level
 * fields such as PlayTime and BlastedBallCount are written straight into the model between bursts,
 * so the next burst or score signal sees the new progress. Rules that depend on chance are checked
 * over hundreds of bursts against a range.
 */
#include "src/playfield/drops/DropManager.h"

#include "src/playfield/drops/CoinDrop.h"
#include "src/playfield/drops/CupDrop.h"
#include "src/playfield/drops/DiamondDrop.h"
#include "src/playfield/drops/PowerUpDrop.h"
#include "src/playfield/drops/StarDrop.h"

#include "src/core/config/CannonHealthConfig.h"
#include "src/core/config/LevelsPresetsConfig.h"
#include "src/core/config/MultiplySpinnerConfig.h"
#include "src/core/config/PowerUpDropsConfig.h"
#include "src/core/data/UpgradeType.h"
#include "src/core/states/GameState.h"
#include "src/frameworks/signals/catalogue/DropSignals.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"
#include "src/frameworks/signals/catalogue/ScoreSignals.h"

#include "tests/playfield/drops/DropsRig.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace Game::Drops
{
namespace
{

using Ball::BallType;
using PowerUps::PowerUpType;

// Both helpers return a reference, so a test changes the config by writing through it.
Config::MultiplySpinnerConfig& Spinner() { return Config::RemoteConfigs::GetItemOrDefault<Config::MultiplySpinnerConfig>(); }
Config::PowerUpDropsConfig& Table() { return Config::RemoteConfigs::GetItemOrDefault<Config::PowerUpDropsConfig>(); }

// GoogleTest builds a new fixture for each TEST_F, so coin debt and drops don't pass from one test
// to the next. The table-driven tests use plain TEST and build a rig inside the loop to get the
// same separation per row.
struct DropManagerFixture : ::testing::Test
{
    Testing::DropsRig rig;

    // At zero percent the random bonus diamonds stay out of the tests that don't ask for them; the
    // test of the percentage sets its own values.
    void SetUp() override { Spinner().AddDiamondOnLosePercent = 0; }

    // Types come in the order in which the rig lists the drops.
    std::vector<PowerUpType> PowerUpTypes()
    {
        std::vector<PowerUpType> types;
        for (PowerUpDrop* drop : rig.DropsOf<PowerUpDrop>())
            types.push_back(drop->PowerUpType);
        return types;
    }
    // A score signal makes the manager measure level progress without a ball being burst. The
    // expectations depend on the progress fields of the level, not on the 10 points.
    void ScoreStep() { rig.services.hub.Get<Signals::LevelScoreAddedSignal>().Dispatch(10); }
    // The previous state sent is Playing whatever came before; the tests only vary the state being
    // entered.
    void ChangeState(GameStates::GameState next)
    {
        rig.services.hub.Get<Signals::GameStateChangedSignal>().Dispatch(GameStates::GameState::Playing, next);
    }
};

TEST(DropManager, WhatADestroyedBallDrops)
{
    struct Case
    {
        const char* Name;
        BallType Type;
        std::int32_t Level;
        float PlayTime;
        std::size_t Coins;
        std::size_t PowerUps;
    };
    // A fresh level owes 0.6 coins per smallest ball, so nothing is paid yet; after 25 s three time steps
    // owe 1.8, of which one whole coin is paid.
    const Case cases[] = {
        {"smallest ball, fresh level", BallType::Normal, 0, 0.1f, 0, 0},
        {"smallest ball after 25 s", BallType::Normal, 0, 25.0f, 1, 0},
        {"larger ball", BallType::Normal, 1, 25.0f, 0, 0},
        {"largest ball", BallType::Normal, 3, 25.0f, 0, 0},
        {"power-up ball of level 2", BallType::PowerUp, 2, 25.0f, 0, 1},
        {"power-up ball of level 0", BallType::PowerUp, 0, 25.0f, 0, 1},
        {"boss", BallType::BossEight, 0, 25.0f, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        Testing::DropsRig rig;
        Spinner().AddDiamondOnLosePercent = 0;
        rig.Start();
        rig.StartLevel(1).PlayTime = c.PlayTime;
        rig.Burst(c.Type, c.Level);
        EXPECT_EQ(rig.DropsOf<CoinDrop>().size(), c.Coins);
        EXPECT_EQ(rig.DropsOf<PowerUpDrop>().size(), c.PowerUps);
        // The total has to match the two counts, so a drop of another kind fails the row too.
        EXPECT_EQ(rig.Drops().size(), c.Coins + c.PowerUps);
    }
}

TEST_F(DropManagerFixture, CoinDebtIsPaidInAtMostThreeCoinsAndTheRestCarriesOver)
{
    rig.Start();
    // The reference stays valid for the level in play, which lets the test turn the clock back
    // further down without starting a new level and losing the debt.
    Levels::LevelModel& level = rig.StartLevel(1);
    // 2262 time steps of 0.6 coins: a debt of 1357.2.
    level.PlayTime = 2262.0f * 12.0f - 1.0f;
    // 27143 s hold 2261 whole steps of 12 s and one begun, and the begun step counts: 2262 x 0.6 =
    // 1357.2. The largest coins go first, 1000 + 250 + 100 = 1350, and the limit of three coins
    // leaves 7.2 owed although smaller coins would fit.
    rig.Burst(BallType::Normal, 0);
    EXPECT_EQ(rig.Values(), (std::vector<std::int32_t>{1000, 250, 100}));

    // A fresh level's ball adds 0.6: 7.8 owed, paid 5 and 2.
    level.PlayTime = 0.1f;
    rig.Burst(BallType::Normal, 0);
    EXPECT_EQ(rig.Values(), (std::vector<std::int32_t>{1000, 250, 100, 5, 2}));
    // 0.8 was left over and this ball adds 0.6, so 1.4 is owed and a single 1 is paid. Created
    // coins now sum to 1350 + 7 + 1 = 1358, against 1358.4 needed.
    rig.Burst(BallType::Normal, 0);
    EXPECT_EQ(rig.Values().back(), 1);
    EXPECT_DOUBLE_EQ(rig.manager.GetTotalCoinsCreated(), 1358.0);

    // Building the next level forgets the debt.
    rig.levels->InitNewLevel();
    EXPECT_EQ(rig.manager.GetTotalCoinsNeeded(), 0.0);
    EXPECT_EQ(rig.manager.GetTotalCoinsCreated(), 0.0);
}

TEST_F(DropManagerFixture, CoinMultiplierRaisesTheDebtAndFromLevelThreeABallPaysFourTimesInFive)
{
    rig.services.upgrades.SetUpgrade(Data::UpgradeType::CoinMultiplier, 3);
    rig.Start();
    rig.StartLevel(1).PlayTime = 25.0f;
    // The debt is booked whether or not this ball pays out, so the check reads the coins needed
    // and not the drops, which depend on chance at this upgrade level.
    rig.Burst(BallType::Normal, 0);
    // 3 steps x (0.1 x 3 + 1) x 0.6.
    EXPECT_NEAR(rig.manager.GetTotalCoinsNeeded(), 2.34, 1e-5);

    // A million seconds make each ball owe far more than three coins can pay. A burst that drops
    // nothing is then down to chance and not to an empty debt.
    rig.StartLevel(1).PlayTime = 1.0e6f;
    int paying = 0;
    for (int i = 0; i < 200; ++i)
    {
        // A paying burst may drop up to three coins, so bursts that add something are counted, not
        // coins.
        const std::size_t before = rig.Drops().size();
        rig.Burst(BallType::Normal, 0);
        paying += rig.Drops().size() > before ? 1 : 0;
    }
    // Four in five of 200 is 160 expected; the spread is under 6, so both limits lie more than
    // three spreads away.
    EXPECT_GT(paying, 140);
    EXPECT_LT(paying, 185);
}

TEST_F(DropManagerFixture, BonusDiamondsFollowTheirPercentAndDiamondDropsAreRare)
{
    struct Case
    {
        std::int32_t Percent;
        int AtLeast;
        int AtMost;
    };
    // 0 and 100 percent are exact. 25 percent of 400 bursts means 100 expected, with a spread of
    // about 9, hence 70 to 130.
    const Case cases[] = {{0, 0, 0}, {100, 400, 400}, {25, 70, 130}};
    rig.Start();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Percent);
        Spinner().AddDiamondOnLosePercent = c.Percent;
        // The gem count has to start from zero for each row: without that, the 400 gems of the
        // second row would break the upper limit of 130 in the third.
        rig.levels->RefreshAfterPlayerDie();
        rig.StartLevel(1);
        for (int i = 0; i < 400; ++i)
            rig.Burst(BallType::Normal, 0);
        EXPECT_GE(rig.levels->GetCollectedGemsBeforeDie(), c.AtLeast);
        EXPECT_LE(rig.levels->GetCollectedGemsBeforeDie(), c.AtMost);
    }

    // One smallest ball in 250 drops a diamond.
    ChangeState(GameStates::GameState::Waiting);
    // Entering Waiting has just emptied the field, so only diamonds from these bursts are counted.
    // 5000 / 250 gives 20 expected, and 8 to 36 leaves room for chance.
    for (int i = 0; i < 5000; ++i)
        rig.Burst(BallType::Normal, 0);
    EXPECT_GE(rig.DropsOf<DiamondDrop>().size(), 8u);
    EXPECT_LE(rig.DropsOf<DiamondDrop>().size(), 36u);
    for (int i = 0; i < 500; ++i)
        rig.Burst(BallType::Normal, 2);
    EXPECT_LE(rig.DropsOf<DiamondDrop>().size(), 36u);
}

TEST(DropManager, CupsAndStarsDropWhenTheBurstsPassTheThresholdsOfANormalLevel)
{
    struct Case
    {
        const char* Name;
        bool Leagues;
        bool Tournaments;
        bool NeedStars;
        std::vector<int> CupsAt;
        std::vector<int> StarsAt;
    };
    // With a total of 20, bursts 11, 15 and 19 are progress 0.55, 0.75 and 0.95, while 10, 14 and
    // 18 (0.5, 0.7 and 0.9) drop nothing. Cups need the league alone; stars need a tournament that
    // is enabled and also still wants stars, which the last two rows each break in one way.
    const Case cases[] = {
        {"leagues on", true, false, false, {11, 15, 19}, {}},
        {"tournament running", false, true, true, {}, {11, 15, 19}},
        {"tournament over", false, true, false, {}, {}},
        {"everything off", false, false, true, {}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        Testing::DropsRig rig;
        rig.league.Enabled = c.Leagues;
        rig.tournaments.Enabled = c.Tournaments;
        rig.tournaments.NeedStars = c.NeedStars;
        rig.Start();
        Levels::LevelModel& level = rig.StartLevel(1);
        level.TargetTotalBallSize = 20;
        std::vector<int> cupsAt;
        std::vector<int> starsAt;
        for (int burst = 1; burst <= 20; ++burst)
        {
            // Counts are taken before the burst, so a rise can be pinned to this burst number.
            const std::size_t cups = rig.DropsOf<CupDrop>().size();
            const std::size_t stars = rig.DropsOf<StarDrop>().size();
            // The count is set by hand before the burst because the manager measures progress
            // while handling it.
            level.BlastedBallCount = burst;
            rig.Burst(BallType::Normal, 0);
            if (rig.DropsOf<CupDrop>().size() > cups)
                cupsAt.push_back(burst);
            if (rig.DropsOf<StarDrop>().size() > stars)
                starsAt.push_back(burst);
        }
        EXPECT_EQ(cupsAt, c.CupsAt);
        EXPECT_EQ(starsAt, c.StarsAt);
    }
}

TEST_F(DropManagerFixture, OnABossLevelStarsAndCupsDropAsTheBossLosesItsHealth)
{
    rig.league.Enabled = true;
    rig.tournaments.Enabled = true;
    rig.tournaments.NeedStars = true;
    rig.Start();
    Levels::LevelModel& level = rig.StartLevel(5);
    ASSERT_TRUE(level.IsBossLevel());
    level.InitialBossHealth = 1000;
    std::vector<std::int32_t> dropsAt;
    // Progress is the share of health lost. 99, 49 and 9 left of 1000 give 0.901, 0.951 and 0.991
    // and drop; 100, 60 and 11 give 0.9, 0.94 and 0.989 and don't, so landing exactly on 0.9 isn't
    // enough.
    for (std::int32_t health : {900, 500, 100, 99, 60, 49, 11, 9, 0})
    {
        const std::size_t before = rig.DropsOf<StarDrop>().size();
        level.CurrentBossHealth = health;
        ScoreStep();
        // Cups and stars share the boss thresholds, so their counts must agree after each step,
        // not just at the end.
        EXPECT_EQ(rig.DropsOf<CupDrop>().size(), rig.DropsOf<StarDrop>().size());
        if (rig.DropsOf<StarDrop>().size() > before)
            dropsAt.push_back(health);
    }
    EXPECT_EQ(dropsAt, (std::vector<std::int32_t>{99, 49, 9}));
    // No boss ball in play: they appear where the boss would be.
    for (StarDrop* star : rig.DropsOf<StarDrop>())
        EXPECT_FLOAT_EQ(star->GetTransform().GetPosition().y, 5.0f);

    // A burst smallest ball of a boss level measures the boss too: all three are gone.
    rig.Burst(BallType::Normal, 0);
    EXPECT_EQ(rig.DropsOf<StarDrop>().size(), 3u);

    // The menu clears the field and the counts: the next level drops its three again.
    ChangeState(GameStates::GameState::Waiting);
    EXPECT_FALSE(rig.manager.HasAnyDrop());
    EXPECT_EQ(rig.manager.GetStarsDroppedOnLevel(), 0);
    EXPECT_EQ(rig.manager.GetCupsDroppedOnLevel(), 0);
    // Boss health is still 0, which is full progress, yet one score step gives one star:
    // thresholds are used up one per step, not all at once.
    ScoreStep();
    EXPECT_EQ(rig.DropsOf<StarDrop>().size(), 1u);
}

TEST_F(DropManagerFixture, ProgressWithoutATotalMeansNoProgress)
{
    rig.league.Enabled = true;
    rig.Start();
    Levels::LevelModel& normal = rig.StartLevel(1);
    // Seven balls out of a total of zero would be a division by zero; the manager has to treat it
    // as no progress and drop nothing.
    normal.TargetTotalBallSize = 0;
    normal.BlastedBallCount = 7;
    rig.Burst(BallType::Normal, 0);
    ScoreStep();
    Levels::LevelModel& boss = rig.StartLevel(10);
    // The same rule for a boss without starting health, here with a negative current value as
    // well.
    boss.InitialBossHealth = 0;
    boss.CurrentBossHealth = -5;
    ScoreStep();
    EXPECT_TRUE(rig.DropsOf<CupDrop>().empty());

    // Delivered tables may hold fewer thresholds, or none.
    Table().ProgressDropConfigs.Find(Data::InventoryType::Cup)->UsualLevelDropProgress.clear();
    Levels::LevelModel& sparse = rig.StartLevel(1);
    sparse.TargetTotalBallSize = 1;
    sparse.BlastedBallCount = 1;
    ScoreStep();
    EXPECT_TRUE(rig.DropsOf<CupDrop>().empty());
}

TEST_F(DropManagerFixture, PresetLevelsMeasureProgressAgainstTheirSmallBalls)
{
    rig.league.Enabled = true;
    rig.services.remoteConfigs.LevelsPresetsConfig().IsFeatureEnabled = true;
    rig.Start();
    Levels::LevelModel& level = rig.StartLevel(1);
    const std::int32_t total = rig.levels->LevelTotalSmallBallsCount();
    ASSERT_GT(total, 0);
    level.TargetTotalBallSize = 1000000;  // would never pass a threshold
    // Integer division plus one is always more than half: 10 balls give 6, 9 give 5. That passes
    // the first threshold of a normal level, while measured against the million set above it would
    // be next to nothing.
    level.BlastedBallCount = total / 2 + 1;
    ScoreStep();
    EXPECT_EQ(rig.DropsOf<CupDrop>().size(), 1u);
}

TEST(DropManager, PowerUpBallsFollowTheWeightTables)
{
    struct Case
    {
        const char* Name;
        std::optional<std::int32_t> Weapon;
        bool WithItems;
        std::vector<PowerUpType> Cycle;  // sorted
    };
    // Weights 4, 1 and 1 make a bag of six. The entries stand in the numeric order of the enum
    // because the result is sorted before the comparison.
    const std::vector<PowerUpType> mainTable{PowerUpType::CoinPack, PowerUpType::CoinPack, PowerUpType::CoinPack,
                                             PowerUpType::CoinPack, PowerUpType::GhostCannon, PowerUpType::Freeze};
    // Weapon 4 replaces the main table with its own, a bag of one type. A weapon without a table,
    // no weapon, and no items bound all fall back to the main table.
    const Case cases[] = {
        {"no weapon", std::nullopt, true, mainTable},
        {"weapon with its own table", 4, true, {PowerUpType::WeaponSpeedUp}},
        {"weapon without a table", 7, true, mainTable},
        {"no items bound", std::nullopt, false, mainTable},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        Testing::DropsRig rig;
        rig.weapon.WeaponId = c.Weapon;
        rig.Start(c.WithItems);
        // Each pass is one refill of the bag: it holds every type as often as its weight.
        for (int pass = 0; pass < 2; ++pass)
        {
            // Entering StartPlay clears the field, so each pass counts only its own drops.
            rig.services.hub.Get<Signals::GameStateChangedSignal>().Dispatch(GameStates::GameState::Playing,
                                                                              GameStates::GameState::StartPlay);
            for (std::size_t i = 0; i < c.Cycle.size(); ++i)
            {
                rig.services.AdvanceRealSeconds(0.5);  // past the clip's repeat interval
                rig.Burst(BallType::PowerUp, 1);
            }
            std::vector<PowerUpType> types;
            for (PowerUpDrop* drop : rig.DropsOf<PowerUpDrop>())
                types.push_back(drop->PowerUpType);
            // The order within a bag is random, so only the sorted contents can be compared.
            // Independent weighted draws would rarely hit the exact counts twice in a row.
            std::sort(types.begin(), types.end());
            EXPECT_EQ(types, c.Cycle) << "pass " << pass;
        }
        // Six bursts in two passes must give 12 plays, one per capsule.
        EXPECT_EQ(rig.services.audioDevice.CountPlays("PowerUpAppears"), 2 * c.Cycle.size());
    }
}

TEST_F(DropManagerFixture, WeightsThatSumToZeroDropNoPowerUp)
{
    // The types stay in the table and only their weights become zero, which is a different case
    // from an empty table: the bag has entries to read but none to draw.
    for (auto& [type, weight] : Table().DropConfigs)
        Table().DropConfigs[type] = 0;
    rig.Start();
    rig.Burst(BallType::PowerUp, 1);
    // The second burst meets a bag that stayed empty after the first, so asking again must end
    // quietly too.
    rig.Burst(BallType::PowerUp, 1);
    EXPECT_TRUE(rig.DropsOf<PowerUpDrop>().empty());
    EXPECT_EQ(rig.services.audioDevice.CountPlays("PowerUpAppears"), 0u);
}

TEST_F(DropManagerFixture, AHugeDeliveredWeightIsCapped)
{
    Table().DropConfigs.Clear();
    // The bag holds a type as often as its weight, so this weight uncapped would mean over two
    // billion entries.
    Table().DropConfigs.Add(PowerUpType::Freeze, std::numeric_limits<std::int32_t>::max());
    // The capture has to exist before Start, because the warning is logged while the weights are
    // read there.
    Platform::LogCapture log;
    rig.Start();
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "is read as 10000"));
    rig.Burst(BallType::PowerUp, 1);
    EXPECT_EQ(PowerUpTypes(), (std::vector<PowerUpType>{PowerUpType::Freeze}));
}

TEST(DropManager, BossCoinsPayTheCheapestUpgradeAndAShowerOfFillers)
{
    using Data::UpgradeType;
    struct Case
    {
        const char* Name;
        std::int32_t StartCost;  // at upgrade level 2 the price is 1.2 x 1.19 of it
        std::int32_t OtherLevels;
        bool Health;
        std::vector<std::int32_t> Paid;
        std::size_t Fillers;
    };
    // 2101 x 1.2 x 1.19 is about 3000, and the share of 0.5 pays 1500 as 1000 + 250 + 250. The
    // least price of 100 pays 50. A start cost of a million would owe 714000, but eight coins of
    // 1000 are the limit and leave no room for fillers.
    const Case cases[] = {
        {"cheapest 3000", 2101, 2, false, {1000, 250, 250}, 7},
        {"the first levels cost less than the least of 100", 2101, 0, false, {50}, 11},
        {"a large amount pays eight coins", 1000000, 2, false, {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}, 0},
        {"health counts while its upgrades are on", 2101, 60, true, {1000, 250, 250}, 7},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        Testing::DropsRig rig;
        rig.services.configManager.Configs().UPGRADE_START_COST = c.StartCost;
        for (UpgradeType type : {UpgradeType::FireSpeed, UpgradeType::FirePower, UpgradeType::CoinMultiplier,
                                 UpgradeType::OfflineCoinMultiplier})
            rig.services.upgrades.SetUpgrade(type, c.OtherLevels);
        // Health stays at level 2 in each row. In the last row the others are at level 60, so a
        // payment of 1500 is possible only if health takes part in the search for the cheapest
        // upgrade.
        rig.services.upgrades.SetUpgrade(UpgradeType::Health, 2);
        auto& health = Config::RemoteConfigs::GetItemOrDefault<Config::CannonHealthConfig>();
        health.HealthEnabled = c.Health;
        health.HealthUpgradeEnabled = c.Health;
        rig.Start();
        rig.manager.SpawnBossCoins({2.0f, 4.0f, 0.0f}, 0.5f);
        const std::vector<std::int32_t> values = rig.Values();
        ASSERT_EQ(values.size(), c.Paid.size() + c.Fillers);
        // Paid coins come first and in a fixed order; the fillers behind them are random small
        // coins, so only their allowed values are checked.
        EXPECT_EQ(std::vector<std::int32_t>(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(c.Paid.size())), c.Paid);
        for (std::size_t i = c.Paid.size(); i < values.size(); ++i)
            EXPECT_TRUE(values[i] == 1 || values[i] == 2 || values[i] == 5 || values[i] == 10) << values[i];
        for (ADrop* drop : rig.Drops())
            EXPECT_FLOAT_EQ(drop->GetTransform().GetPosition().x, 2.0f);
    }
}

TEST_F(DropManagerFixture, TheBossCoinsArePartOfTheSpawnersContract)
{
    rig.Start();
    Spawn::IBossCoinsSpawner& spawner = rig.services.container.Get<Spawn::IBossCoinsSpawner>();
    spawner.SpawnBossCoins({0.0f, 6.0f, 0.0f}, 0.5f);
    EXPECT_EQ(rig.Drops().size(), 12u);
    // The cast picks the ILevelDrops part of the manager, whose address may differ from that of
    // the manager itself when it has several bases.
    EXPECT_EQ(&rig.services.container.Get<Levels::ILevelDrops>(), static_cast<Levels::ILevelDrops*>(&rig.manager));
}

TEST_F(DropManagerFixture, GenericDropsComeByIdTurnedAndStayUnderTheirPool)
{
    rig.Start();
    Platform::LogCapture log;
    // An id without a pool is logged as an error and creates nothing; it must not throw or leave a
    // half-made drop.
    rig.services.hub.Get<Signals::GenericDropRequestSignal>().Dispatch({1.0f, 2.0f, 0.0f}, "drop_unknown");
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "No generic pool for drop with id: drop_unknown"));
    EXPECT_FALSE(rig.manager.HasAnyDrop());

    for (int i = 0; i < 20; ++i)
        rig.services.hub.Get<Signals::GenericDropRequestSignal>().Dispatch({1.0f, 2.0f, 0.0f}, DropTemplates::EnergyCellId);
    const std::vector<GenericDrop*> cells = rig.DropsOf<GenericDrop>();
    ASSERT_EQ(cells.size(), 20u);
    for (GenericDrop* cell : cells)
    {
        EXPECT_EQ(cell->Id, DropTemplates::EnergyCellId);
        EXPECT_EQ(cell->GetSceneObject().GetParent()->GetName(), "SceneObjectPoolContainer");
        const Platform::Quaternion turn = cell->GetTransform().GetRotation();
        // For a turn about z the quaternion holds z = sin(a/2) and w = cos(a/2), so twice their
        // arctangent is the angle: z = w = 0.707 gives 45 and then 90 degrees. Turns are whole
        // degrees from 0 to 179, with small margins for float error.
        const float degrees = 2.0f * std::atan2(turn.z, turn.w) * Platform::Mathf::Rad2Deg;
        EXPECT_GE(degrees, -0.01f);
        EXPECT_LT(degrees, 179.5f);
        EXPECT_NEAR(degrees, std::round(degrees), 0.01f);
    }
    // Ordinary drops lie under their root in the play scene.
    rig.manager.SpawnBossCoins({}, 0.5f);
    EXPECT_EQ(rig.DropsOf<CoinDrop>().front()->GetSceneObject().GetParent()->GetName(), DropManager::DropRootName);
}

TEST_F(DropManagerFixture, TheLevelEndSweepCollectsStarsAndCupsAndSendsTheRestToTheCannon)
{
    Table().DropConfigs.Clear();
    // One of each makes a bag of two, so the two power-up bursts below give both types in either
    // order. The table must be in place before Start reads it.
    Table().DropConfigs.Add(PowerUpType::CoinPack, 1);
    Table().DropConfigs.Add(PowerUpType::GhostCannon, 1);
    rig.league.Enabled = true;
    rig.tournaments.Enabled = true;
    rig.tournaments.NeedStars = true;
    rig.Start();
    Levels::LevelModel& level = rig.StartLevel(1);
    level.TargetTotalBallSize = 1;
    level.BlastedBallCount = 1;
    // Progress 1 of 1 is past all the thresholds, but a single step still gives one cup and one
    // star.
    rig.Burst(BallType::Normal, 0);  // a cup and a star
    rig.Burst(BallType::PowerUp, 0);
    rig.Burst(BallType::PowerUp, 0);
    rig.manager.SpawnBossCoins({}, 0.5f);
    rig.services.hub.Get<Signals::GenericDropRequestSignal>().Dispatch({}, DropTemplates::EnergyCellId);
    ASSERT_EQ(rig.DropsOf<CupDrop>().size(), 1u);
    ASSERT_EQ(rig.DropsOf<StarDrop>().size(), 1u);
    ASSERT_EQ(rig.DropsOf<PowerUpDrop>().size(), 2u);

    rig.manager.SetAllDropsToPlayer();
    EXPECT_TRUE(rig.DropsOf<CupDrop>().empty());  // collected, and without a counter to fly to, pooled
    EXPECT_TRUE(rig.DropsOf<StarDrop>().empty());
    EXPECT_EQ(static_cast<double>(rig.services.inventory.Get(Data::InventoryType::Cup)), 1.0);
    EXPECT_EQ(static_cast<double>(rig.services.inventory.Get(Data::InventoryType::Star)), 1.0);
    for (ADrop* drop : rig.Drops())
    {
        const auto* powerUp = dynamic_cast<PowerUpDrop*>(drop);
        // Of the two capsules only the ghost cannon stays where it is; the coin pack travels to
        // the cannon like the coins and the energy cell.
        const bool stays = powerUp != nullptr && powerUp->PowerUpType == PowerUpType::GhostCannon;
        EXPECT_EQ(drop->NeedMoveToCannon, !stays);
        // Being sent to the cannon is not yet being picked up; that flag must stay false until the
        // drop arrives.
        EXPECT_FALSE(drop->IsPickedUp);
    }
    EXPECT_TRUE(rig.manager.HasAnyDrop());
}

TEST_F(DropManagerFixture, OnlyTheMenuAndTheStartOfPlayClearTheField)
{
    rig.Start();
    rig.manager.SpawnBossCoins({}, 0.5f);
    // The same 12 boss coins must survive all four changes in a row, so a clear on any of them
    // would show at once.
    for (GameStates::GameState state : {GameStates::GameState::Playing, GameStates::GameState::LevelComplete,
                                        GameStates::GameState::GameOver, GameStates::GameState::Paused})
    {
        ChangeState(state);
        EXPECT_EQ(rig.Drops().size(), 12u);
    }
    ChangeState(GameStates::GameState::StartPlay);
    EXPECT_FALSE(rig.manager.HasAnyDrop());
}

}  // namespace
}  // namespace Game::Drops
