#pragma once

#include "app/lib/autoplay/GameLookup.h"

#include "src/core/states/GameState.h"
#include "src/frameworks/signals/SignalScope.h"

#include "platform/core/Runtime.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace OrbBurst::Autoplay
{

/// One played level, as the report prints it.
struct LevelRunLine
{
    std::int32_t Level = 0;
    bool Won = false;
    /// Points made in this level (the run's score keeps growing from level to level until a loss).
    std::int64_t Score = 0;
    /// What the wallet gained from the level's start until the menu after it, end-screen rewards included.
    std::int64_t Coins = 0;
    /// Game seconds from the start of play to the win or the loss; time stands still while play is stopped.
    double Seconds = 0.0;
    // Back in the menu after the level, for a long run to show that nothing piles up from level to level:
    /// Objects of every kind alive.
    std::size_t Objects = 0;
    /// Instances the scene-object and effect pools have made and not destroyed.
    std::size_t Pooled = 0;
    /// Heap memory in use.
    double HeapMiB = 0.0;
};

/// "level 3 won score 1520 coins 48 time 61.25s objects 5120 pooled 830 heap 12.4MiB": words and plain
/// digits, so scripts can read it.
std::string FormatLevelRunLine(const LevelRunLine& line);

/// Watches the game flow and reports every level that was won or lost, once the game is back in the
/// menu after it (so the end screens' rewards are counted). It only reads the game.
class LevelRunReport final
{
public:
    using LineHandler = std::function<void(const LevelRunLine&)>;

    LevelRunReport(Platform::Runtime& runtime, LineHandler onLine);
    ~LevelRunReport();
    LevelRunReport(const LevelRunReport&) = delete;
    LevelRunReport& operator=(const LevelRunReport&) = delete;

    int LinesReported() const { return m_reported; }
    /// Real seconds (the runtime's unscaled clock) at the game flow's last change; a stalled run stops changing.
    double LastChangeSeconds() const { return m_lastChange; }

private:
    void OnFrame();
    void OnStateChanged(Game::GameStates::GameState previous, Game::GameStates::GameState next);
    void BeginLevel();
    void EndLevel(bool won);
    std::int64_t Coins() const;
    std::int64_t Score() const;

    Platform::Runtime& m_runtime;
    LineHandler m_onLine;
    GameLookup m_game;
    bool m_listening = false;
    bool m_inLevel = false;    // between the start of play and its win or loss
    bool m_pending = false;    // ended, waiting for the menu to count the rewards
    LevelRunLine m_line;
    std::int64_t m_scoreAtStart = 0;
    std::int64_t m_coinsAtStart = 0;
    double m_startSeconds = 0.0;
    double m_lastChange = 0.0;
    int m_reported = 0;
    Platform::Runtime::HookId m_hook = 0;
    Kestrane::SignalHub::SignalScope m_listeners;  // last: released first
};

}  // namespace OrbBurst::Autoplay
