#include "src/core/gameflow/TutorialManager.h"

#include "src/core/data/InventoryType.h"
#include "src/core/data/StatType.h"
#include "src/core/levels/LevelManager.h"
#include "src/core/services/IDravikController.h"
#include "src/core/services/InventoryManager.h"
#include "src/core/services/StatManager.h"
#include "src/core/services/UpgradeManager.h"
#include "src/core/states/GameStateManager.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"
#include "src/frameworks/signals/catalogue/WalletSignals.h"
#include "src/frameworks/ui_frame/UIFrame.h"
#include "src/screens/hud/panels/HudButtonsPanel.h"
#include "src/screens/hud/panels/TutorialPanel.h"
#include "src/screens/upgrades/UpgradePanelController.h"

#include "platform/core/SceneObject.h"

#include <algorithm>

namespace Game::Tutorial
{

void TutorialManager::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(uiFrame)
        .Inject(levelManager)
        .Inject(inventoryManager)
        .Inject(upgradeManager)
        .Inject(gameStateManager)
        .Inject(statManager)
        .Inject(signalHub)
        .Inject(upgradePanelController)
        .InjectOptional(dravikController);
}

void TutorialManager::Init()
{
    listeners.Listen<Signals::GameStateChangedSignal>(*signalHub, [this](GameStates::GameState pre, GameStates::GameState next) {
        OnGameStateChanged(pre, next);
    });
    listeners.Listen<Signals::UpgradedSignal>(*signalHub, [this](Data::UpgradeType type, int pre, int next) { OnUpgraded(type, pre, next); });
}

bool TutorialManager::ShouldShowTutorial() const
{
    return statManager->GetStat(Data::StatType::GamesPlayed) > 2 && inventoryManager->Get(Data::InventoryType::Coin) >= 1.0 &&
           upgradeManager->GetUpgradeLevel(Data::UpgradeType::FireSpeed) == 0;
}

bool TutorialManager::CanShowUpgradePanel() const { return statManager->GetStat(Data::StatType::GamesPlayed) > 0; }

bool TutorialManager::IsFirstStart() const
{
    return statManager->GetStat(Data::StatType::GamesPlayed) == 0 && levelManager->GetCurrentLevelNum() == 1;
}

bool TutorialManager::IsUpgradePanelActive() const
{
    const Kestrane::UIFramework::UIScreenBase* panel = upgradePanelController->GetPanel();
    return panel != nullptr && panel->GetSceneObject().IsActiveInHierarchy();
}

// Never during a cash-tournament match or while one of its screens is up.
bool TutorialManager::IsTutorialDue() const
{
    return ShouldShowTutorial() && (dravikController == nullptr || !dravikController->IsActive());
}

void TutorialManager::OnGameStateChanged(GameStates::GameState, GameStates::GameState next)
{
    // The hint points at the upgrade screen, which play closes: it goes with it and comes back at the next
    // menu while the tutorial is still due.
    if (next == GameStates::GameState::StartPlay && isTutorialActive)
    {
        isTutorialActive = false;
        uiFrame->Close<UI::Panels::TutorialPanel>();
        return;
    }
    if (!IsUpgradePanelActive())
        return;
    if (next == GameStates::GameState::LevelComplete)
    {
        if (IsTutorialDue())
            StartRoutine(StartAfterLevelComplete());
    }
    else if (next == GameStates::GameState::Waiting)
    {
        if (IsTutorialDue())
            StartTutorial();
    }
}

// Game time: the level-complete celebration runs first, and a stopped game holds the hint back.
Platform::Routine TutorialManager::StartAfterLevelComplete()
{
    co_await Platform::WaitSeconds(WaitLevelCompleteTime);
    StartTutorial();
}

// Whatever upgrade changed, bought, free or set: the hint has done its job.
void TutorialManager::OnUpgraded(Data::UpgradeType, int, int)
{
    if (isTutorialActive)
        FinishTutorial();
}

void TutorialManager::StartTutorial()
{
    isTutorialActive = true;
    uiFrame->Open<UI::Panels::TutorialPanel>();
}

void TutorialManager::FinishTutorial()
{
    isTutorialActive = false;
    uiFrame->Close<UI::Panels::TutorialPanel>();
    EnableHudButtons();
}

// The search sees only the buttons showing now; those it has seen once stay in the list.
void TutorialManager::CollectHudButtons()
{
    const UI::Panels::HudButtonsPanel* panel = uiFrame->GetScreen<UI::Panels::HudButtonsPanel>();
    if (panel == nullptr)
        return;
    for (const Platform::WeakRef<Platform::SceneObject>& button : panel->storeHudButtons)
    {
        const Platform::SceneObject* object = button.Get();
        if (object == nullptr || !object->IsActiveInHierarchy())
            continue;
        if (std::find(hudButtons.begin(), hudButtons.end(), button) == hudButtons.end())
            hudButtons.push_back(button);
    }
}

void TutorialManager::EnableHudButtons()
{
    CollectHudButtons();
    for (const Platform::WeakRef<Platform::SceneObject>& button : hudButtons)
        if (Platform::SceneObject* object = button.Get())
            object->SetActive(true);
}

void TutorialManager::DisableHudButtons()
{
    CollectHudButtons();
    for (const Platform::WeakRef<Platform::SceneObject>& button : hudButtons)
        if (Platform::SceneObject* object = button.Get())
            object->SetActive(false);
}

void TutorialManager::DisableUpgradePanel()
{
    upgradePanelController->Close();
    // The bottom navigation bar is not part of this game yet, so there is no bar to close with it.
}

}  // namespace Game::Tutorial
