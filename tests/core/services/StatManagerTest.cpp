/*
 * Checks the statistics kept about play days, games, wins and attack, and that changes to them
 * reach the store. Saved records are prepared through the player data before Start, because Init
 * already applies its rules to whatever it finds there. After that the tests send signals or call
 * the service and read the result with GetStat. To prove a save, a test drops unflushed writes and
 * reads the same store through a second PlayerDataManager.
 */
#include "src/core/services/StatManager.h"

#include "tests/core/services/ServicesRig.h"

#include "src/core/data/StatData.h"
#include "src/core/data/UpgradeData.h"
#include "src/core/states/GameState.h"

#include "src/frameworks/signals/catalogue/GameFlowSignals.h"
#include "src/frameworks/signals/catalogue/ItemSignals.h"
#include "src/frameworks/signals/catalogue/SignalPayloads.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace Game::Stats
{
namespace
{

using Data::StatType;
using GameStates::GameState;
using Testing::At;
using Testing::ServicesRig;

std::int64_t Seconds(Platform::DateTime time) { return time.UnixSeconds(); }

// Writes into the record directly, past the service under test, so it can be used before Start to
// stand for an earlier session's save.
void Seed(ServicesRig& rig, StatType type, std::int64_t value) { rig.playerData.Get<Data::StatData>().Set(type, value); }

TEST(StatManager, AFirstStartStampsTheFirstPlayAndCountsOneDay)
{
    ServicesRig rig;
    // The 750 ms tell cutting from rounding: 10:00:00.750 has to be stored as 10:00:00, where
    // rounding would give 10:00:01.
    rig.clock.SetUtcNow(At(2024, 3, 5, 10, 0, 0).AddMilliseconds(750));
    rig.gameTime->SyncTime();
    rig.Start();

    const std::int64_t now = Seconds(At(2024, 3, 5, 10, 0, 0));
    EXPECT_EQ(rig.stats.GetStat(StatType::FirstPlayTimestamp), now) << "truncated to whole seconds";
    EXPECT_EQ(rig.stats.GetStat(StatType::LastPlayTimestamp), now);
    EXPECT_EQ(rig.stats.GetStat(StatType::ConsecutiveDays), 1);
    EXPECT_EQ(rig.stats.GetStat(StatType::ConsecutiveDaysRecord), 1);
    EXPECT_EQ(rig.stats.GetStat(StatType::DailyRecord), 0);
    EXPECT_EQ(rig.stats.GetStat(StatType::FirePowerAtLevelComplete), 0) << "no game played yet";

    // Without this, a value that was written but not flushed could still be read back and hide a
    // missing save.
    rig.store.DropUnflushed();
    Data::PlayerDataManager restarted;
    EXPECT_EQ(restarted.Get<Data::StatData>().Get(StatType::FirstPlayTimestamp), now) << "saved at once";
}

TEST(StatManager, ThePlayDayRuleCountsConsecutiveUtcDaysAndClearsTheDailyBestOnAnotherDate)
{
    // Days are compared as UTC dates, not as 24-hour spans: 23:30 to 00:30 is one hour and still
    // takes the count from 3 to 4. A difference of exactly one date adds a day, the same date
    // keeps the count, and any other, backwards included, restarts it at 1. 5 March to 5 April
    // guards against comparing the day of the month alone. The record rises only when the count
    // passes it, so a count falling from 3 to 1 leaves 5.
    const struct
    {
        const char* Name;
        Platform::DateTime LastPlay;
        Platform::DateTime Now;
        std::int64_t DaysBefore, RecordBefore;
        std::int64_t DaysAfter, RecordAfter;
        bool IsDailyCleared;
    } cases[] = {
        {"the next calendar day, an hour later", At(2024, 3, 5, 23, 30), At(2024, 3, 6, 0, 30), 3, 3, 4, 4, true},
        {"the same day", At(2024, 3, 5, 8, 0), At(2024, 3, 5, 22, 0), 3, 5, 3, 5, false},
        {"a day skipped", At(2024, 3, 5, 12, 0), At(2024, 3, 7, 12, 0), 3, 5, 1, 5, true},
        {"the same day of the next month", At(2024, 3, 5, 12, 0), At(2024, 4, 5, 12, 0), 3, 3, 1, 3, true},
        {"across the year's end", At(2023, 12, 31, 23, 59), At(2024, 1, 1, 0, 1), 9, 9, 10, 10, true},
        {"the clock went back a day", At(2024, 3, 6, 12, 0), At(2024, 3, 5, 12, 0), 3, 3, 1, 3, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        ServicesRig rig;
        // A first play already on record makes this a returning player, and the early date shows
        // whether Init overwrites it.
        Seed(rig, StatType::FirstPlayTimestamp, Seconds(At(2023, 1, 1)));
        Seed(rig, StatType::LastPlayTimestamp, Seconds(c.LastPlay));
        Seed(rig, StatType::ConsecutiveDays, c.DaysBefore);
        Seed(rig, StatType::ConsecutiveDaysRecord, c.RecordBefore);
        // A daily best other than 0 is needed to tell a cleared one from one left alone.
        Seed(rig, StatType::DailyRecord, 1234);
        rig.SetNow(c.Now);

        rig.Start();  // Init runs the play-day rule

        EXPECT_EQ(rig.stats.GetStat(StatType::ConsecutiveDays), c.DaysAfter);
        EXPECT_EQ(rig.stats.GetStat(StatType::ConsecutiveDaysRecord), c.RecordAfter);
        EXPECT_EQ(rig.stats.GetStat(StatType::DailyRecord), c.IsDailyCleared ? 0 : 1234);
        EXPECT_EQ(rig.stats.GetStat(StatType::LastPlayTimestamp), Seconds(c.Now));
        EXPECT_EQ(rig.stats.GetStat(StatType::FirstPlayTimestamp), Seconds(At(2023, 1, 1))) << "set once only";
    }
}

TEST(StatManager, OldSavesGetTheirAttackAtLevelCompleteFromTheFirePowerLevel)
{
    // A stored attack of 0 counts as unknown, but it is filled in only when games were played. The
    // fire power level is 7 throughout, so 3 games with 0 become 7, while a known 5 stays.
    const struct
    {
        std::int64_t GamesPlayed, AttackBefore, AttackAfter;
    } cases[] = {
        {3, 0, 7},  // played before the statistic existed
        {0, 0, 0},  // nothing played yet
        {3, 5, 5},  // already known
    };
    for (const auto& c : cases)
    {
        ServicesRig rig;
        Seed(rig, StatType::GamesPlayed, c.GamesPlayed);
        Seed(rig, StatType::FirePowerAtLevelComplete, c.AttackBefore);
        // Has to be set before Start, since the filling-in happens while the services are
        // initialised.
        rig.playerData.Get<Data::UpgradeData>().Set(Data::UpgradeType::FirePower, 7);
        rig.Start();
        EXPECT_EQ(rig.stats.GetStat(StatType::FirePowerAtLevelComplete), c.AttackAfter) << c.GamesPlayed << " " << c.AttackBefore;
    }
}

TEST(StatManager, StateChangesCountGamesAndTheWinStreak)
{
    ServicesRig rig;
    rig.SetNow(At(2024, 3, 5, 20, 0));
    rig.Start();
    auto change = [&](GameState previous, GameState next) {
        rig.hub.Get<Signals::GameStateChangedSignal>().Dispatch(previous, next);
    };

    change(GameState::Waiting, GameState::StartPlay);
    change(GameState::StartPlay, GameState::Playing);
    rig.SetNow(At(2024, 3, 5, 20, 5));
    change(GameState::Playing, GameState::LevelComplete);
    change(GameState::LevelComplete, GameState::Waiting);
    change(GameState::Waiting, GameState::StartPlay);
    change(GameState::StartPlay, GameState::Playing);
    // Going into a pause and back enters Playing again without StartPlay, so it must not count as
    // a game.
    change(GameState::Playing, GameState::Paused);
    change(GameState::Paused, GameState::Playing);
    change(GameState::Playing, GameState::LevelComplete);
    // Two entries into StartPlay make two games, and two into LevelComplete make a streak of 2.
    EXPECT_EQ(rig.stats.GetStat(StatType::GamesPlayed), 2);
    EXPECT_EQ(rig.stats.GetStat(StatType::WinStreak), 2);
    EXPECT_EQ(rig.stats.GetStat(StatType::LastWinTime), Seconds(At(2024, 3, 5, 20, 5)));

    // A run started after midnight is a play on the next day.
    rig.SetNow(At(2024, 3, 6, 0, 10));
    change(GameState::LevelComplete, GameState::Waiting);
    // The day rule also runs when a run starts, not just in Init: Start counted 5 March as day 1,
    // and this run on 6 March makes it 2. The game is counted here already, before Playing is
    // reached.
    change(GameState::Waiting, GameState::StartPlay);
    EXPECT_EQ(rig.stats.GetStat(StatType::GamesPlayed), 3);
    EXPECT_EQ(rig.stats.GetStat(StatType::ConsecutiveDays), 2);
    EXPECT_EQ(rig.stats.GetStat(StatType::LastPlayTimestamp), Seconds(At(2024, 3, 6, 0, 10)));

    change(GameState::Playing, GameState::GameOver);
    EXPECT_EQ(rig.stats.GetStat(StatType::WinStreak), 0);
}

TEST(StatManager, ChangingAnItemStoresTheAttackNow)
{
    ServicesRig rig;
    Testing::FakeItems items;
    items.Attack = 2.5f;
    // Optional objects have to be added before Start, which registers them ahead of injection.
    rig.AddOptional(items);
    rig.playerData.Get<Data::UpgradeData>().Set(Data::UpgradeType::FirePower, 4);
    rig.Start();

    rig.hub.Get<Signals::ChangeCurrentItem>().Dispatch(static_cast<Items::ItemType>(3));

    // Fire power level 4 plus the item's 2.5 is 6.5, stored as the whole number 6. The fake
    // returns 2.5 whatever item the signal names.
    EXPECT_EQ(rig.stats.GetStat(StatType::FirePowerAtLevelComplete), 6);
}

TEST(StatManager, SetIncreaseAndResetSaveAtOnce)
{
    ServicesRig rig;
    rig.Start();
    rig.stats.IncreaseStat(StatType::PowerUpsCollected, 2);
    rig.stats.IncreaseStat(StatType::PowerUpsCollected, 3);
    rig.stats.SetStat(StatType::TotalOrbBursts, 40);
    // The reset has to be saved as well: a store holding just the earlier write would give 40
    // back.
    rig.stats.ResetStat(StatType::TotalOrbBursts);
    rig.stats.SetStat(StatType::LevelAttempts, INT64_MAX - 1);
    rig.stats.IncreaseStat(StatType::LevelAttempts, 5);

    rig.store.DropUnflushed();
    Data::PlayerDataManager restarted;
    const Data::StatData& saved = restarted.Get<Data::StatData>();
    EXPECT_EQ(saved.Get(StatType::PowerUpsCollected), 5);
    EXPECT_EQ(saved.Get(StatType::TotalOrbBursts), 0);
    EXPECT_EQ(saved.Get(StatType::LevelAttempts), INT64_MAX) << "saturates instead of overflowing";
    EXPECT_EQ(rig.stats.GetStat(StatType::WinStreakMissile), 0) << "never set";
}

}  // namespace
}  // namespace Game::Stats
