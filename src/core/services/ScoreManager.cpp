/*
 * Adds up the points of a run and settles the records when the game-over state is entered.
 * CheckRecords compares the total with the session best held here and with the daily and all-time
 * bests read through StatManager, stores those it beats, and dispatches a signal for each beaten
 * best that was above 0, or NoRecordSignal if there was none. The total stays readable throughout
 * game over and is cleared on leaving it.
 */
#include "src/core/services/ScoreManager.h"

#include "src/core/data/StatType.h"
#include "src/core/services/StatManager.h"
#include "src/core/states/GameState.h"

#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"
#include "src/frameworks/signals/catalogue/ScoreSignals.h"

#include <limits>

namespace Game::Scores
{

using GameStates::GameState;

void ScoreManager::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(signalHub).Inject(statManager);
}

void ScoreManager::Init()
{
    listeners.Listen<Signals::GameStateChangedSignal>(
        *signalHub, [this](GameState previousState, GameState nextState) { OnGameStateChanged(previousState, nextState); });
}

void ScoreManager::AddScore(std::int64_t value)
{
    // Saturates rather than wraps: signed overflow is undefined, and a score past the range stays the largest.
    std::int64_t total = 0;
    // An overflow needs both operands to have the same sign, so the sign of value alone tells
    // which limit was passed.
    if (__builtin_add_overflow(_playScore, value, &total))
        total = value > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    _playScore = total;
    signalHub->Get<Signals::LevelScoreAddedSignal>().Dispatch(_playScore);
}

void ScoreManager::OnGameStateChanged(GameState previousState, GameState nextState)
{
    // Entering is handled before leaving, so the records are always checked against the total
    // before it can be cleared.
    if (nextState == GameState::GameOver)
        CheckRecords(_playScore);
    if (previousState == GameState::GameOver)
        _playScore = 0;
}

// Strict comparisons: equalling a best is no record. A best of 0 is raised silently, so the first run of an
// install, a day or a process announces no record of that kind.
void ScoreManager::CheckRecords(std::int64_t score)
{
    using Data::StatType;
    // Each best is judged on its own. With a score of 500 against a session best of 0, a daily
    // best of 300 and an all-time best of 800, the session best rises silently, DailyRecordSignal
    // carries 300 and 500, and the all-time best stays.
    bool isAnyRecordSent = false;

    if (_sessionRecord < score)
    {
        const std::int64_t previous = _sessionRecord;
        _sessionRecord = score;
        if (previous > 0)
        {
            signalHub->Get<Signals::SessionRecordSignal>().Dispatch(previous, score);
            isAnyRecordSent = true;
        }
    }

    const std::int64_t previousDaily = statManager->GetStat(StatType::DailyRecord);
    if (previousDaily < score)
    {
        statManager->SetStat(StatType::DailyRecord, score);
        if (previousDaily > 0)
        {
            signalHub->Get<Signals::DailyRecordSignal>().Dispatch(previousDaily, score);
            isAnyRecordSent = true;
        }
    }

    const std::int64_t previousBest = statManager->GetStat(StatType::ScoreRecord);
    if (previousBest < score)
    {
        statManager->SetStat(StatType::ScoreRecord, score);
        if (previousBest > 0)
        {
            signalHub->Get<Signals::NewRecordSignal>().Dispatch(previousBest, score);
            isAnyRecordSent = true;
        }
    }

    // Also reached when bests were only raised from 0: a first run of 500 points stores all three
    // and still ends here.
    if (!isAnyRecordSent)
        signalHub->Get<Signals::NoRecordSignal>().Dispatch();
}

}  // namespace Game::Scores
