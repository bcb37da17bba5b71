#pragma once

#include "platform/core/WeakRef.h"

#include <cstdint>

namespace Game::GameStates
{
class GameStateManager;
}
namespace Game::Levels
{
class LevelManager;
}
namespace Game::Spawn
{
class BallSpawnManager;
}
namespace Game::Cannon
{
class CannonManager;
}
namespace Game::Inventory
{
class InventoryManager;
}
namespace Game::Scores
{
class ScoreManager;
}
namespace Kestrane::SignalHub
{
class SignalHub;
}
namespace Kestrane::UIFramework
{
class UIFrame;
}

namespace OrbBurst::Autoplay
{

/// The game's services as the developer aids read them. Nothing here changes the game: the aids look
/// at its state the way a player looks at the screen, and act only through the input. The services
/// appear once the game scene is up; they are held weakly, so a torn-down scene reads as not up.
class GameLookup final
{
public:
    /// True once every service is there. Looks them up again at most every few frames while any is missing.
    bool Resolve();

    Game::GameStates::GameStateManager* States() const;
    Kestrane::SignalHub::SignalHub* Hub() const;
    Kestrane::UIFramework::UIFrame* Frame() const;
    Game::Levels::LevelManager* Levels() const;
    Game::Spawn::BallSpawnManager* Balls() const;
    Game::Cannon::CannonManager* Cannons() const;
    Game::Inventory::InventoryManager* Wallet() const;
    Game::Scores::ScoreManager* Score() const;

private:
    bool AllAlive() const;

    // A whole-scene search is too dear to run every frame of a long start-up.
    static constexpr std::uint32_t RetryFrames = 15;

    Platform::WeakRef<Game::GameStates::GameStateManager> m_states;
    Platform::WeakRef<Kestrane::SignalHub::SignalHub> m_hub;
    Platform::WeakRef<Kestrane::UIFramework::UIFrame> m_frame;
    Platform::WeakRef<Game::Levels::LevelManager> m_levels;
    Platform::WeakRef<Game::Spawn::BallSpawnManager> m_balls;
    Platform::WeakRef<Game::Cannon::CannonManager> m_cannons;
    Platform::WeakRef<Game::Inventory::InventoryManager> m_wallet;
    Platform::WeakRef<Game::Scores::ScoreManager> m_score;
    std::uint32_t m_framesToRetry = 0;
};

}  // namespace OrbBurst::Autoplay
