#pragma once

#include "src/core/states/AGameState.h"
#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/signals/SignalScope.h"

#include "platform/core/Routine.h"
#include "platform/core/WeakRef.h"

namespace Kestrane::AudioFramework
{
class AudioManager;
}
namespace Kestrane::SignalHub
{
class SignalHub;
}
namespace Kestrane::UIFramework
{
class UIFrame;
}
namespace Game::Ball
{
class BallModel;
}
namespace Game::Cannon
{
class CannonController;
class CannonManager;
class CannonModel;
}
namespace Game::Data
{
class PlayerDataManager;
}
namespace Game::Items
{
class IMissileProjectiles;
}
namespace Game::Items::Weapon
{
class WeaponsManager;
}
namespace Game::Levels
{
class LevelManager;
}
namespace Game::Meta
{
class IDravikController;
}
namespace Game::SlowMotion
{
class SlowMotionManager;
}
namespace Game::Utils
{
class TimeManager;
}
namespace UI::Panels
{
class UpgradePanelController;
}

namespace Game::GameStates
{

class FlightModeController;
class GameStateManager;

/// Play: the play screens, slow motion and the level's music, and what a ball on a cannon costs. A ball
/// on a satellite takes that satellite away a second later; a ball on the main cannon costs health or
/// ends the run.
class PlayingState final : public AGameState, public Kestrane::InjectionFramework::IInjectable
{
public:
    /// Real seconds a hit satellite stays (out of the player's control) before it is removed.
    static constexpr double SatelliteRemoveDelay = 1.0;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void OnStateEnter(GameState previousState) override;
    void OnStateExit(GameState nextState) override;

    /// `ballRadius` is the hitting ball's radius in world units.
    void OnCannonHit(Cannon::CannonModel* cannonModel, Ball::BallModel* ballModel, float ballRadius);
    void OnLose(Cannon::CannonModel* cannonModel, float ballRadius);

private:
    void OpenPlayScreens();
    void RestartMusic();
    void OnSatelliteHit(Cannon::CannonModel& cannonModel);
    GameState NextStateAfterLoss() const;
    bool IsCrossPromoMatchActive() const;
    FlightModeController* FlightMode() const;
    static Platform::Routine RemoveSatelliteLater(Platform::WeakRef<Cannon::CannonManager> manager,
                                                  Platform::WeakRef<Cannon::CannonController> satellite);

    // Injected; the scene's and the project's services outlive the states.
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    GameStateManager* gameStateManager = nullptr;
    Kestrane::UIFramework::UIFrame* uiFrame = nullptr;
    Kestrane::AudioFramework::AudioManager* audioManager = nullptr;
    Data::PlayerDataManager* playerDataManager = nullptr;
    Levels::LevelManager* levelManager = nullptr;
    SlowMotion::SlowMotionManager* slowMotionManager = nullptr;
    Cannon::CannonManager* cannonManager = nullptr;
    Items::Weapon::WeaponsManager* weaponsManager = nullptr;
    Utils::TimeManager* timeManager = nullptr;
    UI::Panels::UpgradePanelController* upgradePanelController = nullptr;
    // Optional. Without the cross-promotion no match is active; without the missile service no missile is
    // in flight; the offline controller, when not bound, is looked up as the live instance (or absent).
    Meta::IDravikController* dravikController = nullptr;
    Items::IMissileProjectiles* missileProjectileManager = nullptr;
    FlightModeController* flightModeController = nullptr;

    Kestrane::SignalHub::SignalScope listeners;  // last, so released first
};

}  // namespace Game::GameStates
