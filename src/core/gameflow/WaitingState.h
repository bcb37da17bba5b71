#pragma once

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
namespace Game
{
class ThemeManager;
}
namespace Game::Boosters
{
class IBoosterOfferGate;
}
namespace Game::Cannon
{
class CannonManager;
}
namespace Game::Config
{
class ConfigManager;
class RemoteConfigsManager;
}
namespace Game::CrossPromo
{
class ICrossPromoOpener;
}
namespace Game::Levels
{
class LevelManager;
}
namespace Game::Meta
{
class IDravikController;
class ILeaguePopupShower;
class ITournamentButton;
}
namespace Game::SlowMotion
{
class SlowMotionManager;
}
namespace Game::Tutorial
{
class TutorialManager;
}
namespace Game::Upgrades
{
class UpgradeManager;
}
namespace UI::Panels
{
class InventoryPanelController;
class UpgradePanelController;
}

namespace Game::GameStates
{

class FlightModeController;
class GameStateManager;

/// The menu between runs: puts the cannon back, opens the menu screens (or, when the level-complete screen
/// hands over to the next level, only the score), and on that hand-over goes straight into the booster
/// offer when one may be shown.
class WaitingState final : public AGameState, public Kestrane::InjectionFramework::IInjectable
{
public:
    /// Real seconds after entering the menu before newly earned themes are unlocked.
    static constexpr double ThemeUnlockCheckDelay = 0.35;
    static constexpr float CannonRestoreSpeed = 2.0f;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void OnStateEnter(GameState previousState) override;
    void OnStateExit(GameState nextState) override;

    /// Into the start of play, and true, when the booster offer may be shown; false otherwise.
    bool TryToShowBoosters();
    /// The level-complete screen's hand-over to the next level.
    void ShowSwipeToStart();

private:
    void RefillMainCannonHealth();
    void RestoreMainCannon();
    void OpenMenu(bool cameFromGameOver);
    void HandOverFromLevelComplete();
    bool IsFirstStart() const;
    bool IsCrossPromoMatchActive() const;
    bool IsOnline() const;
    static Platform::Routine CheckThemeUnlocksLater(Platform::WeakRef<ThemeManager> themes);

    // Injected; the scene's services outlive the states.
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    GameStateManager* gameStateManager = nullptr;
    Kestrane::UIFramework::UIFrame* uiFrame = nullptr;
    Levels::LevelManager* levelManager = nullptr;
    SlowMotion::SlowMotionManager* slowMotionManager = nullptr;
    Config::RemoteConfigsManager* remoteConfigsManager = nullptr;
    Config::ConfigManager* configManager = nullptr;
    Upgrades::UpgradeManager* upgradeManager = nullptr;
    Cannon::CannonManager* cannonManager = nullptr;
    ThemeManager* themeManager = nullptr;
    UI::Panels::InventoryPanelController* inventoryPanelController = nullptr;
    UI::Panels::UpgradePanelController* upgradePanelController = nullptr;
    Boosters::IBoosterOfferGate* boosterOfferGate = nullptr;
    // Optional: services of other subsystems that may not be bound. Without the cross-promotion it is never
    // enabled nor active; without the tutorial gate there is no first start and the upgrade screen may
    // always open; without the offline controller the device counts as online; without the league,
    // tournament and cross-promotion gate there is nothing of theirs to show.
    Meta::IDravikController* dravikController = nullptr;
    Tutorial::TutorialManager* tutorialManager = nullptr;
    FlightModeController* flightModeController = nullptr;
    Meta::ILeaguePopupShower* leagueManager = nullptr;
    Meta::ITournamentButton* tournamentsManager = nullptr;
    CrossPromo::ICrossPromoOpener* crossPromoManager = nullptr;

    Kestrane::SignalHub::SignalScope listeners;  // last, so released first
};

}  // namespace Game::GameStates
