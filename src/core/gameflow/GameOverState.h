#pragma once

#include "src/core/states/AGameState.h"
#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Routine.h"
#include "platform/core/WeakRef.h"

#include <cstdint>

namespace Kestrane::UIFramework
{
class UIFrame;
}
namespace Kestrane::AudioFramework
{
class AudioManager;
}
namespace Game::Cannon
{
class CannonManager;
}
namespace Game::Levels
{
class LevelManager;
}
namespace Game::SlowMotion
{
class SlowMotionManager;
}
namespace Game::Stats
{
class StatManager;
}

namespace Game::GameStates
{

class FlightModeController;
class GameStateManager;

/// The end of a lost run: books the run's bursts, leaves the cannon in pieces and, a moment later, opens
/// the game-over screen, which leads back to the menu.
class GameOverState final : public AGameState, public Kestrane::InjectionFramework::IInjectable
{
public:
    /// Real seconds the broken cannon shows before the game-over screen.
    static constexpr double PanelOpenDelay = 1.0;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void OnStateEnter(GameState previousState) override;
    void OnStateExit(GameState nextState) override;

private:
    void OpenGameOverPanel(std::uint32_t entry);
    static Platform::Routine OpenPanelLater(Platform::WeakRef<GameOverState> state, std::uint32_t entry);

    // Injected; the scene's services outlive the states.
    GameStateManager* gameStateManager = nullptr;
    Kestrane::UIFramework::UIFrame* uiFrame = nullptr;
    Levels::LevelManager* levelManager = nullptr;
    SlowMotion::SlowMotionManager* slowMotionManager = nullptr;
    Stats::StatManager* statManager = nullptr;
    Cannon::CannonManager* cannonManager = nullptr;
    Kestrane::AudioFramework::AudioManager* audioManager = nullptr;
    // Optional: without the offline controller no disconnection watch was started.
    FlightModeController* flightModeController = nullptr;

    std::uint32_t entryCount = 0;  // tells a delayed opening from an earlier stay in this state
};

}  // namespace Game::GameStates
