/*
 * Finds the game's managers and keeps handles to them, some from the injection container and some
 * from the runtime's object search. Resolve has to return true before the getters can be relied
 * on; until then any of them may give null. A failed search is not repeated at once but after a
 * countdown of calls.
 */
#include "app/lib/autoplay/GameLookup.h"

#include "src/core/levels/LevelManager.h"
#include "src/core/services/InventoryManager.h"
#include "src/core/services/ScoreManager.h"
#include "src/core/states/GameStateManager.h"
#include "src/frameworks/injection/ProjectContext.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/ui_frame/UIFrame.h"
#include "src/playfield/cannon/CannonManager.h"
#include "src/playfield/spawn/BallSpawnManager.h"

#include "platform/core/Runtime.h"

namespace OrbBurst::Autoplay
{

Game::GameStates::GameStateManager* GameLookup::States() const { return m_states.Get(); }
Kestrane::SignalHub::SignalHub* GameLookup::Hub() const { return m_hub.Get(); }
Kestrane::UIFramework::UIFrame* GameLookup::Frame() const { return m_frame.Get(); }
Game::Levels::LevelManager* GameLookup::Levels() const { return m_levels.Get(); }
Game::Spawn::BallSpawnManager* GameLookup::Balls() const { return m_balls.Get(); }
Game::Cannon::CannonManager* GameLookup::Cannons() const { return m_cannons.Get(); }
Game::Inventory::InventoryManager* GameLookup::Wallet() const { return m_wallet.Get(); }
Game::Scores::ScoreManager* GameLookup::Score() const { return m_score.Get(); }

// One null is enough to fail the whole set, so callers that got true need not check each getter.
bool GameLookup::AllAlive() const
{
    return States() != nullptr && Hub() != nullptr && Frame() != nullptr && Levels() != nullptr && Balls() != nullptr &&
           Cannons() != nullptr && Wallet() != nullptr && Score() != nullptr;
}

bool GameLookup::Resolve()
{
    if (AllAlive())
        return true;
    // Counts calls, not time: were RetryFrames 3, the three calls after a failed search would
    // return false and the fourth would search again.
    if (m_framesToRetry > 0)
    {
        --m_framesToRetry;
        return false;
    }
    // Set before the outcome is known, so it also stays full after a success; if an object goes
    // later, the countdown runs first and only then is it looked up again.
    m_framesToRetry = RetryFrames;
    auto& container = Kestrane::InjectionFramework::ProjectContext::Instance().GetDiContainer();
    Platform::Runtime& runtime = Platform::Runtime::Current();
    m_states = container.TryGet<Game::GameStates::GameStateManager>();
    m_hub = container.TryGet<Kestrane::SignalHub::SignalHub>();
    m_frame = container.TryGet<Kestrane::UIFramework::UIFrame>();
    m_wallet = container.TryGet<Game::Inventory::InventoryManager>();
    m_score = container.TryGet<Game::Scores::ScoreManager>();
    m_levels = runtime.FindFirstObjectOfType<Game::Levels::LevelManager>();
    m_balls = runtime.FindFirstObjectOfType<Game::Spawn::BallSpawnManager>();
    m_cannons = runtime.FindFirstObjectOfType<Game::Cannon::CannonManager>();
    // Whatever was found is kept even when this is false, and the next search replaces all the
    // handles together.
    return AllAlive();
}

}  // namespace OrbBurst::Autoplay
