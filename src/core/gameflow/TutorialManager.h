#pragma once

#include "src/core/data/UpgradeType.h"
#include "src/core/states/GameState.h"
#include "src/frameworks/injection/IInitializable.h"
#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/signals/SignalScope.h"

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/WeakRef.h"

#include <vector>

namespace Kestrane::SignalHub
{
class SignalHub;
}
namespace Kestrane::UIFramework
{
class UIFrame;
}
namespace Game::Levels
{
class LevelManager;
}
namespace Game::Inventory
{
class InventoryManager;
}
namespace Game::Upgrades
{
class UpgradeManager;
}
namespace Game::Stats
{
class StatManager;
}
namespace Game::GameStates
{
class GameStateManager;
}
namespace Game::Meta
{
class IDravikController;
}
namespace UI::Panels
{
class UpgradePanelController;
}

namespace Game::Tutorial
{

/// Guides a new player to the upgrade screen: once a few games are played and coins are held but fire
/// speed was never bought, it opens the tutorial hint, and any upgrade closes it again. Nothing is saved,
/// so the hint comes back on later menus until that first purchase (or until the coins are gone).
class TutorialManager final : public Platform::Component,
                              public Kestrane::InjectionFramework::IInitializable,
                              public Kestrane::InjectionFramework::IInjectable
{
public:
    static constexpr float WaitLevelCompleteTime = 1.2f;  // game seconds after the level-complete state

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void Init() override;

    /// More than two games played, at least one coin held and fire speed never upgraded.
    bool ShouldShowTutorial() const;
    /// At least one game played.
    bool CanShowUpgradePanel() const;
    /// No game played and still on the first level.
    bool IsFirstStart() const;
    /// The tutorial is running.
    bool IsShowingTutorial() const { return isTutorialActive; }
    bool IsActive() const { return isTutorialActive; }

    void OnGameStateChanged(GameStates::GameState pre, GameStates::GameState next);
    void OnUpgraded(Data::UpgradeType type, int pre, int next);
    void StartTutorial();
    void FinishTutorial();
    void EnableHudButtons();
    void DisableHudButtons();
    void DisableUpgradePanel();

private:
    bool IsUpgradePanelActive() const;
    bool IsTutorialDue() const;
    void CollectHudButtons();
    Platform::Routine StartAfterLevelComplete();

    // Injected; the scene's services and the project's hub outlive this component.
    Kestrane::UIFramework::UIFrame* uiFrame = nullptr;
    Levels::LevelManager* levelManager = nullptr;
    Inventory::InventoryManager* inventoryManager = nullptr;
    Upgrades::UpgradeManager* upgradeManager = nullptr;
    GameStates::GameStateManager* gameStateManager = nullptr;
    Stats::StatManager* statManager = nullptr;
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    UI::Panels::UpgradePanelController* upgradePanelController = nullptr;
    // Optional: the cash-tournament feature belongs to the meta game; without it, it is never active.
    Meta::IDravikController* dravikController = nullptr;

    // The store buttons of the HUD found showing by a search, so that a later show brings back exactly
    // those and never a button the HUD itself keeps hidden.
    std::vector<Platform::WeakRef<Platform::SceneObject>> hudButtons;
    bool isTutorialActive = false;
    Kestrane::SignalHub::SignalScope listeners;  // last, so released first
};

}  // namespace Game::Tutorial
