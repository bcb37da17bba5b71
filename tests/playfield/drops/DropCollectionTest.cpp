/*
 * Follows drops from pick-up to their pool: what Collect credits to wallet, stats and level, what
 * sound it plays, and how the instance travels back. A coin, star or energy cell with a configured
 * target object flies there while it shrinks and is pooled on arrival; without a target it is
 * pooled at once. The fixture listens to the pools and counts pushes per instance, so a test can
 * tell one return from two. Credit is given at the touch, not at the arrival, and clearing the
 * field on a state change cuts flights short.
 */
#include "src/playfield/drops/DropManager.h"

#include "src/playfield/drops/CoinDrop.h"
#include "src/playfield/drops/CupDrop.h"
#include "src/playfield/drops/DiamondDrop.h"
#include "src/playfield/drops/PowerUpDrop.h"
#include "src/playfield/drops/StarDrop.h"

#include "src/core/config/MultiplySpinnerConfig.h"
#include "src/core/config/PowerUpDropsConfig.h"
#include "src/core/data/StatType.h"
#include "src/core/states/GameState.h"
#include "src/frameworks/pooling/SceneObjectPool.h"
#include "src/frameworks/signals/catalogue/DropSignals.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"

#include "tests/playfield/drops/DropsRig.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace Game::Drops
{
namespace
{

using Data::InventoryType;
using Inventory::ItemPlacement;
using Kestrane::ObjectPooling::SceneObjectPool;
using PowerUps::PowerUpType;

double Balance(Testing::DropsRig& rig, InventoryType type) { return static_cast<double>(rig.services.inventory.Get(type)); }

struct DropCollectionFixture : ::testing::Test
{
    Testing::DropsRig rig;
    Platform::SceneObject* coinCounter = nullptr;
    std::map<std::uint64_t, int> pushes;  // instance id -> times pushed into its pool
    int timeouts = 0;
    int owner = 0;

    void SetUp() override
    {
        Config::RemoteConfigs::GetItemOrDefault<Config::MultiplySpinnerConfig>().AddDiamondOnLosePercent = 0;
        rig.league.Enabled = true;
        rig.tournaments.Enabled = true;
        rig.tournaments.NeedStars = true;
        rig.Start();
        for (const char* path : {DropManager::CoinDropPath, DropManager::DiamondDropPath, DropManager::PowerUpDropPath,
                                 DropManager::StarDropPath, DropManager::CupDropPath, DropTemplates::EnergyCellPath,
                                 Testing::PlainGenericPath})
        {
            // Pools are looked up by template, so the template is loaded from the drop's own path
            // first. The listener captures this fixture and counts by instance id, which stays the
            // same when an instance is reused.
            SceneObjectPool* pool = SceneObjectPool::GetPoolOfTemplate(*rig.services.runtime.GetResources().LoadTemplate(path));
            pool->OnInstancePushed().AddListener([this](Platform::SceneObject& instance) { ++pushes[instance.GetInstanceId()]; });
        }
        rig.services.hub.Get<Signals::DropTimeoutSignal>().AddListener(&owner, [this](ADrop*) { ++timeouts; });
        coinCounter = &rig.services.runtime.Scenes().GetActiveScene()->CreateObject("CoinCounter");
        // Far from where the drops appear, so a flight shows as a move to the left. It is no
        // target until a test assigns it in Configs.
        coinCounter->GetTransform().SetPosition({-4.0f, 9.0f, 0.0f});
    }
    void TearDown() override { rig.services.hub.RemoveAllListeners(&owner); }

    Config::Configs& Configs() { return rig.services.configManager.Configs(); }
    /// Twelve coins: 50 and eleven fillers.
    void BossCoins() { rig.manager.SpawnBossCoins({1.0f, 4.0f, 0.0f}, 0.5f); }
    void CupAndStar()
    {
        // Target and count of 1 make the one burst below leave both a cup and a star when both
        // features are on.
        Levels::LevelModel& level = rig.StartLevel(1);
        level.TargetTotalBallSize = 1;
        level.BlastedBallCount = 1;
        rig.Burst(Ball::BallType::Normal, 0);
    }
    PowerUpDrop& PowerUp()
    {
        rig.Burst(Ball::BallType::PowerUp, 1);
        return *rig.DropsOf<PowerUpDrop>().back();
    }
    GenericDrop& Generic(const char* id)
    {
        rig.services.hub.Get<Signals::GenericDropRequestSignal>().Dispatch({0.0f, 3.0f, 0.0f}, id);
        return *rig.DropsOf<GenericDrop>().back();
    }
    void ChangeState(GameStates::GameState next)
    {
        rig.services.hub.Get<Signals::GameStateChangedSignal>().Dispatch(GameStates::GameState::Playing, next);
    }
    const Game::Testing::RecordedTransaction& LastTransaction() const { return rig.services.analytics.Sent.back(); }
};

TEST_F(DropCollectionFixture, CollectedCoinsReachTheWalletAndTheLevelAndFlyToTheirCounter)
{
    Configs().COINS_INVENTORY_POSITION = coinCounter;
    BossCoins();
    // The first coin of a boss batch is the one of 50; the reference stays usable after pooling,
    // as the instance is kept.
    CoinDrop& fifty = *rig.DropsOf<CoinDrop>().front();
    ASSERT_EQ(fifty.GetValue(), 50);
    fifty.Collect();
    EXPECT_EQ(Balance(rig, InventoryType::Coin), 50.0);
    EXPECT_EQ(rig.levels->GetLevelModel(), nullptr);  // no level built: the attempt's total still counts
    EXPECT_EQ(static_cast<double>(rig.levels->GetAllCollectedCoinsBeforeDie()), 50.0);
    EXPECT_EQ(rig.services.audioDevice.CountPlays("Coin"), 1u);

    // In flight: still on the field, its own motion off, shrinking toward the counter on real time.
    EXPECT_TRUE(fifty.IsPickedUp);
    EXPECT_FALSE(fifty.IsEnabled());
    EXPECT_EQ(rig.Drops().size(), 12u);
    rig.services.runtime.GetClock().SetTimeScale(0.0f);
    rig.RunSeconds(0.5);
    EXPECT_LT(fifty.GetTransform().GetPosition().x, 1.0f);
    EXPECT_LT(fifty.GetTransform().GetLocalScale().x, 0.44f);
    // At 0.95 s into the flight the scale is zero and the coin is still on the field; at 1.05 s it
    // is pooled, with its scale and its own motion restored for the next use.
    rig.RunSeconds(0.45);
    EXPECT_EQ(fifty.GetTransform().GetLocalScale().x, 0.0f);  // shrunk away before it arrives
    rig.RunSeconds(0.1);
    EXPECT_EQ(rig.Drops().size(), 11u);
    EXPECT_EQ(pushes[fifty.GetSceneObject().GetInstanceId()], 1);
    EXPECT_FLOAT_EQ(fifty.GetTransform().GetLocalScale().x, 0.44f);
    EXPECT_TRUE(fifty.IsEnabled());

    // The level's coins count too while a level is built.
    Levels::LevelModel& level = rig.StartLevel(1);
    rig.DropsOf<CoinDrop>().front()->Collect();
    EXPECT_GT(level.CollectedCoins, 0);
}

TEST_F(DropCollectionFixture, DiamondsCupsAndStarsReachTheWallet)
{
    // One smallest ball in 250 leaves a diamond.
    for (int i = 0; i < 5000 && rig.DropsOf<DiamondDrop>().empty(); ++i)
        rig.Burst(Ball::BallType::Normal, 0);
    // At 1 in 250 the chance that 5000 bursts leave none is 0.996 to the power of 5000, about two
    // in a billion, so a random miss is not expected here.
    ASSERT_FALSE(rig.DropsOf<DiamondDrop>().empty());
    rig.DropsOf<DiamondDrop>().front()->Collect();
    EXPECT_EQ(Balance(rig, InventoryType::Diamond), 1.0);
    EXPECT_EQ(LastTransaction().ItemName, InventoryType::Diamond);
    EXPECT_EQ(LastTransaction().Placement, ItemPlacement::game);

    for (bool tournamentFeature : {true, false})
    {
        rig.tournaments.Enabled = tournamentFeature;
        // StartPlay clears the field left by the round before, so front() below finds this round's
        // drops. With tournaments off there is no star to take, giving two cups and one star in
        // all.
        ChangeState(GameStates::GameState::StartPlay);
        CupAndStar();
        rig.DropsOf<CupDrop>().front()->Collect();
        if (tournamentFeature)
            rig.DropsOf<StarDrop>().front()->Collect();
    }
    EXPECT_EQ(Balance(rig, InventoryType::Cup), 2.0);
    EXPECT_EQ(Balance(rig, InventoryType::Star), 1.0);
    EXPECT_EQ(rig.services.audioDevice.CountPlays("Coin"), 1u);  // the three plays came in the same instant
    // Without a counter to fly to, each went straight back to its pool.
    EXPECT_TRUE(rig.DropsOf<CupDrop>().empty());
    EXPECT_TRUE(rig.DropsOf<StarDrop>().empty());
}

TEST_F(DropCollectionFixture, APowerUpStartsAtOnceAndGoesBack)
{
    PowerUpDrop& drop = PowerUp();
    const PowerUpType type = drop.PowerUpType;
    // No flight here: the power-up starts, the stat rises and the instance is pooled before
    // Collect returns.
    drop.Collect();
    EXPECT_EQ(rig.powerUps.Started, (std::vector<PowerUpType>{type}));
    EXPECT_EQ(rig.services.stats.GetStat(Data::StatType::PowerUpsCollected), 1);
    EXPECT_EQ(rig.services.audioDevice.CountPlays("PowerUpCollected"), 1u);
    EXPECT_EQ(rig.services.audioDevice.CountPlays("Coin"), 0u);
    EXPECT_FALSE(rig.manager.HasAnyDrop());
    EXPECT_EQ(pushes[drop.GetSceneObject().GetInstanceId()], 1);
}

TEST(DropCollection, WithoutAPowerUpManagerAPowerUpIsStillCountedAndPooled)
{
    Testing::DropsRig rig;
    // False leaves out the power-up manager; the pick-up must then cope with having nobody to
    // start the power-up.
    rig.Start(false);
    rig.Burst(Ball::BallType::PowerUp, 1);
    rig.Drops().front()->Collect();
    EXPECT_EQ(rig.services.stats.GetStat(Data::StatType::PowerUpsCollected), 1);
    EXPECT_FALSE(rig.manager.HasAnyDrop());
}

TEST_F(DropCollectionFixture, GenericDropsFlyToTheChargeBarOrGoAtOnce)
{
    GenericDrop& plain = Generic(Testing::PlainGenericId);
    plain.Collect();
    EXPECT_EQ(pushes[plain.GetSceneObject().GetInstanceId()], 1);

    Platform::SceneObject& bar = rig.services.runtime.Scenes().GetActiveScene()->CreateObject("ChargeBar");
    bar.GetTransform().SetPosition({3.0f, 1.0f, 0.0f});
    Configs().CHARGE_BAR_POSITION = &bar;
    GenericDrop& cell = Generic(DropTemplates::EnergyCellId);
    cell.Collect();
    // Half the time, half again the shrink.
    rig.RunSeconds(0.25);
    EXPECT_LT(cell.GetTransform().GetLocalScale().x, 0.44f);
    EXPECT_GT(cell.GetTransform().GetLocalScale().x, 0.3f);
    rig.RunSeconds(0.3);
    EXPECT_FALSE(rig.manager.HasAnyDrop());
    EXPECT_EQ(pushes[cell.GetSceneObject().GetInstanceId()], 1);
    EXPECT_EQ(Balance(rig, InventoryType::Coin), 0.0);
}

TEST_F(DropCollectionFixture, ATouchedDropIsCreditedOnce)
{
    Configs().COINS_INVENTORY_POSITION = coinCounter;
    BossCoins();
    CoinDrop& coin = *rig.DropsOf<CoinDrop>().front();
    coin.Collect();
    coin.Collect();
    // Neither the second touch nor this sweep adds coins: the balance stays 50 although eleven
    // fillers are still on the field.
    rig.manager.SetAllDropsToPlayer();
    EXPECT_EQ(Balance(rig, InventoryType::Coin), 50.0);

    // A swept star that the cannon also touches.
    CupAndStar();
    StarDrop& star = *rig.DropsOf<StarDrop>().front();
    star.Collect();
    // This sweep credits the cup, which nobody touched, but passes over the star already
    // collected.
    rig.manager.SetAllDropsToPlayer();
    star.Collect();
    EXPECT_EQ(Balance(rig, InventoryType::Star), 1.0);
    EXPECT_EQ(Balance(rig, InventoryType::Cup), 1.0);
    // Pooled and touched again: nothing.
    rig.manager.OnDropCollected(&star);
    EXPECT_EQ(Balance(rig, InventoryType::Star), 1.0);
}

TEST_F(DropCollectionFixture, QuickPickUpsRaiseTheCoinSound)
{
    BossCoins();
    BossCoins();
    // A copy, because collecting takes drops out of the live list; with no counter set they leave
    // it at once. The 14 steps below need one coin each.
    std::vector<ADrop*> coins = rig.Drops();
    ASSERT_GE(coins.size(), 14u);
    // Gaps in real seconds before each pick-up, and the pitch it plays at.
    struct Step
    {
        double Gap;
        float Pitch;
    };
    std::vector<Step> steps{{1.0, 1.0f}};
    // The pitch rises 0.01 with each quick pick-up and stops at 1.10, so the tenth and the
    // eleventh sound alike. A gap of 0.2 s still counts as quick, 0.25 s starts again at 1.
    for (int quick = 1; quick <= 11; ++quick)
        steps.push_back({0.2, 1.0f + 0.01f * static_cast<float>(std::min(quick, 10))});
    steps.push_back({0.25, 1.0f});
    steps.push_back({0.1, 1.01f});
    for (std::size_t i = 0; i < steps.size(); ++i)
    {
        SCOPED_TRACE(i);
        rig.services.AdvanceRealSeconds(steps[i].Gap);
        coins[i]->Collect();
        EXPECT_NEAR(rig.services.audioDevice.GetPlays().back().Pitch, steps[i].Pitch, 1e-5f);
    }
}

TEST_F(DropCollectionFixture, EveryDropGoesBackToItsPoolExactlyOnce)
{
    Configs().COINS_INVENTORY_POSITION = coinCounter;
    Configs().STARS_INVENTORY_POSITION = coinCounter;
    BossCoins();
    CupAndStar();
    PowerUp();
    Generic(DropTemplates::EnergyCellId);
    Generic(Testing::PlainGenericId);
    std::vector<ADrop*> all = rig.Drops();
    // Twelve coins, a cup, a star, a power-up, the energy cell and the plain drop.
    ASSERT_EQ(all.size(), 17u);
    std::vector<CoinDrop*> coins = rig.DropsOf<CoinDrop>();

    // Two coins collected at once; one collected just before its lifetime ends, so the flight outlasts it.
    coins[0]->Collect();
    coins[1]->Collect();
    rig.RunSeconds(9.5);
    // Half a second of its life is left and the flight takes about one, so the deadline passes in
    // the air and must not count as a timeout.
    coins[2]->Collect();
    rig.DropsOf<PowerUpDrop>().front()->Collect();
    rig.DropsOf<StarDrop>().front()->Collect();  // flying when the field is cleared
    rig.RunSeconds(0.8);
    EXPECT_EQ(timeouts, 11);  // the energy cell 4 s after landing, the other nine coins and the plain drop at 10 s
    rig.manager.SetAllDropsToPlayer();
    ChangeState(GameStates::GameState::Waiting);
    // Long enough for a leftover countdown or flight to push an instance a second time, if one had
    // survived the clearing.
    rig.RunSeconds(30.0);

    EXPECT_FALSE(rig.manager.HasAnyDrop());
    for (ADrop* drop : all)
        EXPECT_EQ(pushes[drop->GetSceneObject().GetInstanceId()], 1) << drop->GetSceneObject().GetName();
    // No instance outside the seventeen came back, so nothing extra was spawned and returned.
    EXPECT_EQ(pushes.size(), all.size());
    EXPECT_EQ(timeouts, 11);
    EXPECT_EQ(Balance(rig, InventoryType::Coin), 50.0 + coins[1]->GetValue() + coins[2]->GetValue());
}

TEST_F(DropCollectionFixture, ClearingKillsAFlightSoTheReusedInstanceStays)
{
    Configs().COINS_INVENTORY_POSITION = coinCounter;
    BossCoins();
    // The last coin is chosen because clearing returns it last, which makes it the first one
    // handed out again.
    CoinDrop& flying = *rig.DropsOf<CoinDrop>().back();
    flying.Collect();
    rig.RunSeconds(0.3);
    ChangeState(GameStates::GameState::StartPlay);
    EXPECT_EQ(pushes[flying.GetSceneObject().GetInstanceId()], 1);
    EXPECT_FLOAT_EQ(flying.GetTransform().GetLocalScale().x, 0.44f);

    // The pool hands out the instance it took last: the same object, on the field again.
    BossCoins();
    CoinDrop& reused = *rig.DropsOf<CoinDrop>().front();
    ASSERT_EQ(&reused, &flying);
    EXPECT_TRUE(reused.IsEnabled());
    EXPECT_FALSE(reused.IsPickedUp);
    // Twice the length of a flight: a tween that outlived the clearing would have shrunk this coin
    // or pooled it by then.
    rig.RunSeconds(2.0);
    EXPECT_EQ(rig.Drops().size(), 12u);
    EXPECT_EQ(pushes[flying.GetSceneObject().GetInstanceId()], 1);
    EXPECT_FLOAT_EQ(reused.GetTransform().GetLocalScale().x, 0.44f);
}

TEST_F(DropCollectionFixture, SteadyPlayWithDropsAllocatesNothing)
{
    Configs().COINS_INVENTORY_POSITION = coinCounter;
    // Warm up: every pool, list, tween record and routine frame a round of drops needs.
    for (int round = 0; round < 2; ++round)
    {
        BossCoins();
        // 9 s is past the start of blinking at 8 s and before the end of life at 10 s, so blinking
        // and flights are both warmed up; the 2 s after collecting let the flights end.
        rig.RunSeconds(9.0);
        for (CoinDrop* coin : rig.DropsOf<CoinDrop>())
            coin->Collect();
        rig.RunSeconds(2.0);
    }
    BossCoins();
    rig.RunSeconds(8.5);  // falling, sliding and now blinking
    // Holds the allocations counted over the half second from 8.5 to 9.0, while the coins blink.
    const std::size_t frames = OrbBurst::Testing::AllocationCounter::Count([this] { rig.RunSeconds(0.5); });
    EXPECT_EQ(frames, 0u);
    // Crediting the wallet saves it, which is the wallet's business; the flights and the pooling are ours.
    for (CoinDrop* coin : rig.DropsOf<CoinDrop>())
        coin->Collect();
    EXPECT_EQ(OrbBurst::Testing::AllocationCounter::Count([this] { rig.RunSeconds(1.5); }), 0u);
    // All twelve coins are back in the pool after the 1.5 s, so a new batch comes from reused
    // instances.
    EXPECT_EQ(OrbBurst::Testing::AllocationCounter::Count([this] { BossCoins(); }), 0u);
}

}  // namespace
}  // namespace Game::Drops
