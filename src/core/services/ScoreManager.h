#pragma once

#include "src/frameworks/injection/IInitializable.h"
#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/signals/SignalScope.h"

#include "platform/core/Object.h"

#include <cstdint>

namespace Game::GameStates
{
enum class GameState : int;
}

namespace Game::Stats
{
class StatManager;
}

namespace Game::Scores
{

/// The score of the run in play (in memory only) and, at game over, the session, daily and all-time bests
/// it beat. The daily and all-time bests are statistics, saved by the stat manager.
class ScoreManager final : public Platform::Object,
                           public Kestrane::InjectionFramework::IInitializable,
                           public Kestrane::InjectionFramework::IInjectable
{
public:
    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void Init() override;

    /// Adds the points and dispatches LevelScoreAddedSignal with the new total.
    void AddScore(std::int64_t value);
    std::int64_t GetPlayScore() const { return _playScore; }
    void ResetPlayScore() { _playScore = 0; }
    std::int64_t GetSessionRecord() const { return _sessionRecord; }

    void OnGameStateChanged(GameStates::GameState previousState, GameStates::GameState nextState);

private:
    void CheckRecords(std::int64_t score);

    // Injected; both live as long as the game scene.
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    Stats::StatManager* statManager = nullptr;

    // Grows over every level of a run; 0 again once the game-over state is left.
    std::int64_t _playScore = 0;
    std::int64_t _sessionRecord = 0;  // since the process started, never saved

    Kestrane::SignalHub::SignalScope listeners;
};

}  // namespace Game::Scores
