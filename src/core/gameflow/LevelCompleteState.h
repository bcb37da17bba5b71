#pragma once

#include "src/core/states/AGameState.h"
#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/signals/SignalScope.h"

#include "platform/core/Routine.h"
#include "platform/core/WeakRef.h"

#include <functional>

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
class RemoteConfigsManager;
}
namespace Game::CrossPromo
{
class ICrossPromoOpener;
}
namespace Game::Data
{
class PlayerDataManager;
}
namespace Game::Drops
{
class DropManager;
}
namespace Game::Items
{
class ItemsManager;
}
namespace Game::Levels
{
class LevelManager;
}
namespace Game::Meta
{
class ILeaguePopupShower;
class ITournamentButton;
}
namespace Game::SlowMotion
{
class SlowMotionManager;
}
namespace Game::Stats
{
class StatManager;
}
namespace Game::Upgrades
{
class UpgradeManager;
}
namespace UI::Panels
{
class UpgradePanelController;
}

namespace Game::Spawn
{
class IBossChestPopupOpener;
}

namespace Game::GameStates
{

class FlightModeController;
class GameStateManager;

/// The won level: books the level's statistics, pulls the remaining drops to the cannon, then leads
/// through the league's rank-up popup to the level-complete screen and the popups that follow it. On a
/// boss level the boss chest comes first, and the rest waits until the player closes it.
class LevelCompleteState final : public AGameState, public Kestrane::InjectionFramework::IInjectable
{
public:
    /// Real seconds before the league popup on an ordinary level, so the drops can be seen flying home.
    static constexpr float LeaguePopupDelay = 0.5f;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void OnStateEnter(GameState previousState) override;
    void OnStateExit(GameState nextState) override;

    void SetAllDropsToPlayer();
    /// `onFinish` runs once the league has shown what it had to show; at once while offline.
    void ShowLeaguePopup(std::function<void()> onFinish, float delay);
    void ShowLevelCompleteUI();
    bool TryShowSkipitsPopup();
    bool TryShowItemUnlockPopup();

private:
    bool IsSpinnerEnabled() const;
    bool IsOnline() const;
    void OpenMenuButtons();
    void OnLevelCompleteCanSkip();
    void OnChestPopupClosed();
    void RequestLeaguePopup(std::function<void()> onFinish);
    std::function<void()> ShowLevelCompleteUICallback();
    static Platform::Routine SetAllDropsToPlayerLater(Platform::WeakRef<LevelCompleteState> state, float delay);
    static Platform::Routine ShowLeaguePopupLater(Platform::WeakRef<LevelCompleteState> state, std::function<void()> onFinish,
                                                  float delay);

    // Game seconds the drops of a destroyed boss may fall before they are pulled to the cannon.
    float waitBossCollectDropTime = 2.0f;
    // Set on entering a boss level: only the boss chest's closing leads on, not a later chest's.
    bool isWaitingForBossChest = false;

    // Injected; the scene's services outlive the states.
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    GameStateManager* gameStateManager = nullptr;
    Kestrane::UIFramework::UIFrame* uiFrame = nullptr;
    Levels::LevelManager* levelManager = nullptr;
    SlowMotion::SlowMotionManager* slowMotionManager = nullptr;
    Stats::StatManager* statManager = nullptr;
    Upgrades::UpgradeManager* upgradeManager = nullptr;
    Cannon::CannonManager* cannonManager = nullptr;
    Drops::DropManager* dropManager = nullptr;
    Items::ItemsManager* itemsManager = nullptr;
    Kestrane::AudioFramework::AudioManager* audioManager = nullptr;
    Config::RemoteConfigsManager* remoteConfigsManager = nullptr;
    Config::ConfigManager* configManager = nullptr;
    Data::PlayerDataManager* playerDataManager = nullptr;
    UI::Panels::UpgradePanelController* upgradePanelController = nullptr;
    // Optional: without the offline controller the device counts as online; without the league there is
    // never a rank-up to show; without the tournaments or the cross-promotion gate nothing of theirs shows.
    FlightModeController* flightModeController = nullptr;
    Meta::ILeaguePopupShower* leagueManager = nullptr;
    // Optional: without the chest popup there is no chest to wait for on a boss level.
    Spawn::IBossChestPopupOpener* bossChestPopup = nullptr;
    Meta::ITournamentButton* tournamentsManager = nullptr;
    CrossPromo::ICrossPromoOpener* crossPromoManager = nullptr;

    Kestrane::SignalHub::SignalScope listeners;  // last, so released first
};

}  // namespace Game::GameStates
