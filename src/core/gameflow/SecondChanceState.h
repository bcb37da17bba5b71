#pragma once

#include "src/core/data/ReviveMode.h"
#include "src/core/states/AGameState.h"
#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/signals/SignalScope.h"

#include "platform/core/Routine.h"
#include "platform/core/WeakRef.h"

namespace Kestrane::SignalHub
{
class SignalHub;
}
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
namespace Game::Config
{
class ConfigManager;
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

class GameStateManager;

/// The offer of a revive after a loss: the cannon lies in pieces while the second-chance screen asks. A
/// paid revive resumes play with ghost cannons; a retry gives the run up. The screen takes the price
/// before it asks, so this state only grants.
class SecondChanceState final : public AGameState, public Kestrane::InjectionFramework::IInjectable
{
public:
    /// Real seconds between the loss and the offer, so the break-up shows first.
    static constexpr double PanelOpenDelay = 0.1;
    static constexpr float CannonRestoreSpeed = 2.0f;
    /// Game seconds before the revived cannons turn ghost.
    static constexpr float GhostWaitTime = 0.01f;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void OnStateEnter(GameState previousState) override;
    void OnStateExit(GameState nextState) override;

    void OnSecondChanceRequested(ReviveMode reviveMode);
    void OnRetry();

private:
    static Platform::Routine OpenPanelLater(Platform::WeakRef<Kestrane::UIFramework::UIFrame> uiFrame);

    // Injected; the scene's services outlive the states.
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    GameStateManager* gameStateManager = nullptr;
    Kestrane::UIFramework::UIFrame* uiFrame = nullptr;
    Levels::LevelManager* levelManager = nullptr;
    SlowMotion::SlowMotionManager* slowMotionManager = nullptr;
    Stats::StatManager* statManager = nullptr;
    Cannon::CannonManager* cannonManager = nullptr;
    Config::ConfigManager* configManager = nullptr;
    Kestrane::AudioFramework::AudioManager* audioManager = nullptr;

    Kestrane::SignalHub::SignalScope listeners;  // last, so released first
};

}  // namespace Game::GameStates
