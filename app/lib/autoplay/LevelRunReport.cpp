#include "app/lib/autoplay/LevelRunReport.h"

#include "src/core/data/InventoryType.h"
#include "src/core/levels/LevelManager.h"
#include "src/core/numbers/SuperNumber.h"
#include "src/core/services/InventoryManager.h"
#include "src/core/services/ScoreManager.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"

#include "src/frameworks/pooling/FxObjectPool.h"
#include "src/frameworks/pooling/SceneObjectPool.h"

#include "platform/core/Math.h"
#include "platform/core/Object.h"

// g++ names AddressSanitizer with a macro, clang with a feature.
#if defined(__SANITIZE_ADDRESS__)
#define ORB_HEAP_FROM_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORB_HEAP_FROM_SANITIZER 1
#endif
#endif

#if defined(ORB_HEAP_FROM_SANITIZER)
// From the AddressSanitizer runtime; declared here, as g++ installs no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include <array>
#include <charconv>

namespace OrbBurst::Autoplay
{
namespace
{
using Game::GameStates::GameState;

// Locale-free: the line must read the same on every machine.
template <class T>
std::string Digits(T value)
{
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return std::string(buffer.data(), end);
}

std::string Fixed(double value, int decimals)
{
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals).ptr;
    return std::string(buffer.data(), end);
}

// What the game holds on the heap, rather than the resident pages: those also count what the allocator
// keeps back (AddressSanitizer holds freed blocks in quarantine), which hides a real growth or makes one up.
double HeapMiB()
{
#if defined(ORB_HEAP_FROM_SANITIZER)
    const auto bytes = static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    const auto bytes = static_cast<double>(mallinfo2().uordblks);
#endif
    return bytes / (1024.0 * 1024.0);
}
}  // namespace

std::string FormatLevelRunLine(const LevelRunLine& line)
{
    return "level " + Digits(line.Level) + (line.Won ? " won" : " lost") + " score " + Digits(line.Score) + " coins " +
           Digits(line.Coins) + " time " + Fixed(line.Seconds, 2) + "s objects " + Digits(line.Objects) + " pooled " +
           Digits(line.Pooled) + " heap " + Fixed(line.HeapMiB, 1) + "MiB";
}

LevelRunReport::LevelRunReport(Platform::Runtime& runtime, LineHandler onLine) : m_runtime(runtime), m_onLine(std::move(onLine))
{
    m_hook = m_runtime.AddFrameHook(Platform::FramePhase::BeforeRender, [this] { OnFrame(); });
    // Made over a game that is already up, it must not miss a level started before the next frame.
    OnFrame();
}

LevelRunReport::~LevelRunReport()
{
    if (!m_listening)
        m_runtime.RemoveFrameHook(m_hook);
}

void LevelRunReport::OnFrame()
{
    m_lastChange = m_listening ? m_lastChange : m_runtime.GetClock().UnscaledTime();
    if (m_listening || !m_game.Resolve())
        return;
    m_listeners.Listen<Game::Signals::GameStateChangedSignal>(*m_game.Hub(), [this](GameState previous, GameState next) {
        OnStateChanged(previous, next);
    });
    m_listening = true;
    // From here on the signal tells everything; the hook may remove itself while it runs.
    m_runtime.RemoveFrameHook(m_hook);
}

void LevelRunReport::OnStateChanged(GameState previous, GameState next)
{
    m_lastChange = m_runtime.GetClock().UnscaledTime();
    switch (next)
    {
    case GameState::Playing:
        // Back from a pause or a revive, play goes on in the same level.
        if (previous == GameState::StartPlay)
            BeginLevel();
        return;
    case GameState::LevelComplete:
        if (m_inLevel)
            EndLevel(true);
        return;
    case GameState::GameOver:
        if (m_inLevel)
            EndLevel(false);
        return;
    case GameState::Waiting:
        // A level that ended without a win or a loss (a timed match running out) is not reported.
        m_inLevel = false;
        if (!m_pending)
            return;
        m_pending = false;
        m_line.Coins = Coins() - m_coinsAtStart;
        m_line.Objects = Platform::Object::LiveCount();
        m_line.Pooled = Kestrane::ObjectPooling::SceneObjectPool::InstanceCount() + Game::Utils::FxObjectPool::InstanceCount();
        m_line.HeapMiB = HeapMiB();
        ++m_reported;
        m_onLine(m_line);
        return;
    default: return;
    }
}

void LevelRunReport::BeginLevel()
{
    m_inLevel = true;
    m_pending = false;
    m_line = {};
    m_line.Level = m_game.Levels() != nullptr ? m_game.Levels()->GetCurrentLevelNum() : 0;
    m_scoreAtStart = Score();
    m_coinsAtStart = Coins();
    m_startSeconds = m_runtime.GetClock().Time();
}

void LevelRunReport::EndLevel(bool won)
{
    m_inLevel = false;
    m_pending = true;
    m_line.Won = won;
    // Read now: leaving the game over starts the next run's score from zero.
    m_line.Score = Score() - m_scoreAtStart;
    m_line.Seconds = m_runtime.GetClock().Time() - m_startSeconds;
}

std::int64_t LevelRunReport::Coins() const
{
    const Game::Inventory::InventoryManager* wallet = m_game.Wallet();
    return wallet != nullptr ? Platform::Mathf::TruncToInt64(static_cast<double>(wallet->Get(Game::Data::InventoryType::Coin))) : 0;
}

std::int64_t LevelRunReport::Score() const
{
    const Game::Scores::ScoreManager* score = m_game.Score();
    return score != nullptr ? score->GetPlayScore() : 0;
}

}  // namespace OrbBurst::Autoplay
