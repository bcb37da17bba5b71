/*
 * Reads and writes the saved statistics and keeps the play-day, games-played and win-streak
 * figures current. Writes go through SetStat, which stores the value and saves StatData straight
 * away, so a method that changes several statistics saves several times. Init settles the first
 * start and the play day before it subscribes; after that, game state changes drive the counters.
 * Times are whole Unix seconds from GameTime's unscaled clock.
 */
#include "src/core/services/StatManager.h"

#include "src/core/data/PlayerDataManager.h"
#include "src/core/data/StatData.h"
#include "src/core/data/UpgradeType.h"
#include "src/core/services/PlayerStatsManager.h"
#include "src/core/services/UpgradeManager.h"
#include "src/core/states/GameState.h"
#include "src/core/time/GameTime.h"

#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"
#include "src/frameworks/signals/catalogue/ItemSignals.h"
#include "src/frameworks/util/Extensions.h"

#include "platform/core/DateTime.h"
#include "platform/core/Math.h"

#include <limits>

namespace Game::Stats
{

using Data::StatType;
using GameStates::GameState;

namespace
{

constexpr std::int64_t MillisecondsPerDay = 86'400'000;

// Whole calendar days from `from` to `to`, both taken at midnight; negative when the clock went back.
std::int64_t CalendarDaysBetween(Platform::DateTime from, Platform::DateTime to)
{
    // Counts dates, not elapsed time: 23:50 to 00:10 is one day although only 20 minutes passed,
    // and 00:10 to 23:50 on the same date is none.
    return to.Date().MillisecondsSince(from.Date()) / MillisecondsPerDay;
}

}  // namespace

void StatManager::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(playerDataManager).Inject(upgradeManager).Inject(signalHub).Inject(gameTime).Inject(playerStatsManager);
}

void StatManager::Init()
{
    // A zero first-play time marks a save that has never been started. LastPlayTimestamp is filled
    // in here too, so the RefreshForNewPlay call below measures from now and not from 1970.
    if (GetStat(StatType::FirstPlayTimestamp) == 0)
    {
        const std::int64_t now = NowSeconds();
        SetStat(StatType::FirstPlayTimestamp, now);
        SetStat(StatType::LastPlayTimestamp, now);
        SetStat(StatType::ConsecutiveDays, 1);
    }
    // Saves from before this statistic existed: the best stand-in for the attack at the last win.
    if (GetStat(StatType::GamesPlayed) > 0 && GetStat(StatType::FirePowerAtLevelComplete) == 0)
        SetStat(StatType::FirePowerAtLevelComplete, upgradeManager->GetUpgradeLevel(Data::UpgradeType::FirePower));
    RefreshForNewPlay();

    listeners.Listen<Signals::GameStateChangedSignal>(*signalHub,
                                                      [this](GameState pre, GameState next) { OnGameStateChanged(pre, next); });
    listeners.Listen<Signals::ChangeCurrentItem>(*signalHub, [this](Items::ItemType itemType) { ChangeItem(itemType); });
}

std::int64_t StatManager::GetStat(StatType type) const { return playerDataManager->Get<Data::StatData>().Get(type); }

void StatManager::SetStat(StatType type, std::int64_t value)
{
    playerDataManager->Get<Data::StatData>().Set(type, value);
    playerDataManager->Save<Data::StatData>();
}

void StatManager::IncreaseStat(StatType type, std::int64_t amount)
{
    // A damaged save may hold any value: saturate instead of overflowing.
    std::int64_t sum = 0;
    // Only operands of the same sign can overflow, so the sign of amount picks the limit.
    if (__builtin_add_overflow(GetStat(type), amount, &sum))
        sum = amount > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    SetStat(type, sum);
}

void StatManager::RefreshForNewPlay()
{
    const Platform::DateTime today = Utils::Extensions::ToUtcDateTime(gameTime->UnscaledTimestamp()).Date();
    const Platform::DateTime last =
        Utils::Extensions::ToUtcDateTime(static_cast<double>(GetStat(StatType::LastPlayTimestamp)));
    // Must be worked out before LastPlayTimestamp is rewritten at the end of this method;
    // afterwards the difference would be 0 and no new day would ever be noticed.
    const std::int64_t days = CalendarDaysBetween(last, today);

    // Any other calendar date is a new day, also one with the same day of the month.
    if (days != 0)
    {
        SetStat(StatType::DailyRecord, 0);
        // Only the very next date extends the streak. With 4 days counted and the last play on
        // Monday, playing on Tuesday gives 5, while Wednesday, or a clock set back to Sunday,
        // starts again at 1.
        if (days == 1)
            IncreaseStat(StatType::ConsecutiveDays, 1);
        else
            SetStat(StatType::ConsecutiveDays, 1);
    }
    // Comes after the streak update, so that today already counts towards the record.
    if (GetStat(StatType::ConsecutiveDaysRecord) < GetStat(StatType::ConsecutiveDays))
        SetStat(StatType::ConsecutiveDaysRecord, GetStat(StatType::ConsecutiveDays));
    SetStat(StatType::LastPlayTimestamp, NowSeconds());
}

void StatManager::OnGameStateChanged(GameState, GameState next)
{
    switch (next)
    {
    case GameState::StartPlay:
        IncreaseStat(StatType::GamesPlayed, 1);
        // Repeated on every start of play, so a game left open past midnight gets its new day, and
        // a cleared daily best, without a restart.
        RefreshForNewPlay();
        break;
    case GameState::GameOver: SetStat(StatType::WinStreak, 0); break;
    // The streak grows by one per completed level and lasts until a game over: three completions
    // and then a game over take it through 1, 2 and 3 back to 0.
    case GameState::LevelComplete:
        IncreaseStat(StatType::WinStreak, 1);
        SetStat(StatType::LastWinTime, NowSeconds());
        break;
    default: break;
    }
}

void StatManager::ChangeItem(Items::ItemType)
{
    SetStat(StatType::FirePowerAtLevelComplete, playerStatsManager->GetPlayerAttack());
}

std::int64_t StatManager::NowSeconds() const { return Platform::Mathf::TruncToInt64(gameTime->UnscaledTimestamp()); }

}  // namespace Game::Stats
