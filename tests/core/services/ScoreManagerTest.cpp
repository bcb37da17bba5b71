/*
 * Drives the score service through runs on a services rig and checks the running total, the three
 * bests and the signals sent at game over. A run begins and ends by game-state signals on the
 * rig's hub, while points go in through AddScore. Each test builds its own rig and calls Start
 * first, because Start injects and initialises the service. Listeners are added after Start and
 * before the points or the run they are to hear.
 */
#include "src/core/services/ScoreManager.h"

#include "tests/core/services/ServicesRig.h"

#include "src/core/data/StatType.h"
#include "src/core/states/GameState.h"

#include "src/frameworks/signals/catalogue/GameFlowSignals.h"
#include "src/frameworks/signals/catalogue/ScoreSignals.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Game::Scores
{
namespace
{

using Data::StatType;
using GameStates::GameState;
using Testing::ServicesRig;

// Sends the pair as given, without checking that it follows on from the last one, so each test has
// to keep the chain of states whole.
void ChangeState(ServicesRig& rig, GameState previous, GameState next)
{
    rig.hub.Get<Signals::GameStateChangedSignal>().Dispatch(previous, next);
}

/// Every record signal, in dispatch order, as "Name(previous,score)".
void ListenToRecords(ServicesRig& rig, std::vector<std::string>& heard)
{
    // The listeners keep a reference to the vector, so it has to outlive every later dispatch that
    // reaches them.
    auto record = [&heard](const char* name) {
        return [&heard, name](std::int64_t previous, std::int64_t score) {
            heard.push_back(std::string(name) + "(" + std::to_string(previous) + "," + std::to_string(score) + ")");
        };
    };
    rig.hub.Get<Signals::SessionRecordSignal>().AddListener(&heard, record("Session"));
    rig.hub.Get<Signals::DailyRecordSignal>().AddListener(&heard, record("Daily"));
    rig.hub.Get<Signals::NewRecordSignal>().AddListener(&heard, record("New"));
    rig.hub.Get<Signals::NoRecordSignal>().AddListener(&heard, [&heard] { heard.push_back("NoRecord"); });
}

// Ends in GameOver with the run score still held. Another run needs GameOver to Waiting first, or
// its points would add to this run's.
void PlayRunToGameOver(ServicesRig& rig, std::int64_t score)
{
    ChangeState(rig, GameState::Waiting, GameState::StartPlay);
    ChangeState(rig, GameState::StartPlay, GameState::Playing);
    rig.score.AddScore(score);
    ChangeState(rig, GameState::Playing, GameState::GameOver);
}

TEST(ScoreManager, GameOverComparesTheRunWithEachBestAndAnnouncesWhatItBeat)
{
    // A best is beaten only by a higher score, and a best of 0 is raised without a signal. With
    // bests of 500, 700 and 1000, a score of 800 announces session and daily and leaves the
    // all-time 1000. NoRecord is expected just where no other signal is.
    const struct
    {
        const char* Name;
        std::int64_t Session, Daily, AllTime, Score;
        std::vector<std::string> Signals;
        std::int64_t NewSession, NewDaily, NewAllTime;
    } cases[] = {
        {"a fresh install raises every best silently", 0, 0, 0, 500, {"NoRecord"}, 500, 500, 500},
        {"session and daily beaten, all-time not", 500, 700, 1000, 800, {"Session(500,800)", "Daily(700,800)"}, 800, 800, 1000},
        {"all three beaten, in order", 100, 200, 300, 400, {"Session(100,400)", "Daily(200,400)", "New(300,400)"}, 400, 400, 400},
        {"equalling the all-time best is no record", 0, 0, 1000, 1000, {"NoRecord"}, 1000, 1000, 1000},
        {"a new day's first run raises the daily best silently", 300, 0, 900, 400, {"Session(300,400)"}, 400, 400, 900},
        {"a worse run changes nothing", 900, 900, 900, 100, {"NoRecord"}, 900, 900, 900},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        ServicesRig rig;
        rig.Start();
        // The session best is built up by a real run; a new rig already has it at 0. That run
        // raises the daily and all-time bests too, so both are overwritten afterwards, and the
        // listeners are added last so that they miss it.
        if (c.Session > 0)
        {
            PlayRunToGameOver(rig, c.Session);
            ChangeState(rig, GameState::GameOver, GameState::Waiting);
        }
        rig.stats.SetStat(StatType::DailyRecord, c.Daily);
        rig.stats.SetStat(StatType::ScoreRecord, c.AllTime);
        std::vector<std::string> heard;
        ListenToRecords(rig, heard);

        PlayRunToGameOver(rig, c.Score);

        // Comparing whole vectors also checks the order and that no further record signal was
        // sent.
        EXPECT_EQ(heard, c.Signals);
        EXPECT_EQ(rig.score.GetSessionRecord(), c.NewSession);
        EXPECT_EQ(rig.stats.GetStat(StatType::DailyRecord), c.NewDaily);
        EXPECT_EQ(rig.stats.GetStat(StatType::ScoreRecord), c.NewAllTime);
    }
}

TEST(ScoreManager, TheRunScoreCountsOverLevelsAndResetsOnlyWhenGameOverIsLeft)
{
    ServicesRig rig;
    rig.Start();
    std::vector<std::int64_t> totals;
    rig.hub.Get<Signals::LevelScoreAddedSignal>().AddListener(&totals, [&](std::int64_t total) { totals.push_back(total); });

    ChangeState(rig, GameState::Waiting, GameState::StartPlay);
    ChangeState(rig, GameState::StartPlay, GameState::Playing);
    rig.score.AddScore(10);
    rig.score.AddScore(5);
    ChangeState(rig, GameState::Playing, GameState::LevelComplete);
    ChangeState(rig, GameState::LevelComplete, GameState::Waiting);
    ChangeState(rig, GameState::Waiting, GameState::StartPlay);
    ChangeState(rig, GameState::StartPlay, GameState::Playing);
    rig.score.AddScore(7);
    // The signal carries the running total, not the points added: 10, 10 + 5, then 15 + 7 after a
    // level change that resets nothing.
    EXPECT_EQ(totals, (std::vector<std::int64_t>{10, 15, 22}));

    ChangeState(rig, GameState::Playing, GameState::GameOver);
    EXPECT_EQ(rig.score.GetPlayScore(), 22) << "kept for the game-over listeners that come later";
    ChangeState(rig, GameState::GameOver, GameState::Waiting);
    EXPECT_EQ(rig.score.GetPlayScore(), 0);
    EXPECT_EQ(rig.score.GetSessionRecord(), 22);
}

TEST(ScoreManager, ARunScorePastTheRangeSaturates)
{
    ServicesRig rig;
    rig.Start();
    // INT64_MAX - 1 + 5 does not fit, and signed overflow is undefined, so the total has to be
    // clamped instead of simply added.
    rig.score.AddScore(INT64_MAX - 1);
    rig.score.AddScore(5);
    EXPECT_EQ(rig.score.GetPlayScore(), INT64_MAX);
}

}  // namespace
}  // namespace Game::Scores
