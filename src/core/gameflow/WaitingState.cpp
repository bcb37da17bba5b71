/*
 * Sets up the menu and picks one of two ways in by the state the game came from. After
 * LevelComplete it opens only the score and waits for ShowSwipeToStart, which arrives by signal or
 * direct call; from other states it opens the full menu. Both ways first share the same
 * groundwork: normal game speed, a restored main cannon, a check for free upgrades and the closing
 * of leftover screens. The signal listener lasts from entry to exit, and during an active
 * cross-promotion match the menu step is skipped.
 */
#include "src/core/gameflow/WaitingState.h"

#include "src/core/config/CannonHealthConfig.h"
#include "src/core/config/ConfigManager.h"
#include "src/core/config/RemoteConfigsManager.h"
#include "src/core/gameflow/FlightModeController.h"
#include "src/core/gameflow/TutorialManager.h"
#include "src/core/levels/LevelManager.h"
#include "src/core/services/IBoosterOfferGate.h"
#include "src/core/services/ICrossPromoOpener.h"
#include "src/core/services/IDravikController.h"
#include "src/core/services/ILeaguePopupShower.h"
#include "src/core/services/ITournamentButton.h"
#include "src/core/services/SlowMotionManager.h"
#include "src/core/services/UpgradeManager.h"
#include "src/core/states/GameStateManager.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/CannonSignals.h"
#include "src/frameworks/signals/catalogue/ScreenSignals.h"
#include "src/frameworks/ui_frame/UIFrame.h"
#include "src/meta/themes/ThemeManager.h"
#include "src/playfield/cannon/CannonController.h"
#include "src/playfield/cannon/CannonManager.h"
#include "src/playfield/cannon/CannonModel.h"
#include "src/screens/hud/InventoryPanelController.h"
#include "src/screens/hud/panels/ChestButtonPanel.h"
#include "src/screens/hud/panels/HudButtonsPanel.h"
#include "src/screens/hud/panels/LogoPanel.h"
#include "src/screens/hud/panels/MissileButtonPanel.h"
#include "src/screens/hud/panels/ScorePanel.h"
#include "src/screens/hud/panels/SwipeToStartPanel.h"
#include "src/screens/level_end/GameOverPanel.h"
#include "src/screens/level_end/LevelCompletePanel.h"
#include "src/screens/level_end/SecondChancePanel.h"
#include "src/screens/upgrades/UpgradePanelController.h"

#include "platform/core/Runtime.h"
#include "platform/publisher/PublisherService.h"

namespace Game::GameStates
{

void WaitingState::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(signalHub)
        .Inject(gameStateManager)
        .Inject(uiFrame)
        .Inject(levelManager)
        .Inject(slowMotionManager)
        .Inject(remoteConfigsManager)
        .Inject(configManager)
        .Inject(upgradeManager)
        .Inject(cannonManager)
        .Inject(themeManager)
        .Inject(inventoryPanelController)
        .Inject(upgradePanelController)
        .Inject(boosterOfferGate)
        .InjectOptional(dravikController)
        .InjectOptional(tutorialManager)
        .InjectOptional(flightModeController)
        .InjectOptional(leagueManager)
        .InjectOptional(tournamentsManager)
        .InjectOptional(crossPromoManager);
}

void WaitingState::OnStateEnter(GameState previousState)
{
    // An active match keeps its level; otherwise the last run's level is cleared before the menu
    // is set up.
    if (!IsCrossPromoMatchActive())
        levelManager->Clear();
    // Registered anew on each entry and released in OnStateExit. Without that release, every
    // return to the menu would add another listener for the same signal.
    listeners.Listen<Signals::ShowSwipeToStart>(*signalHub, [this] { ShowSwipeToStart(); });
    slowMotionManager->SetToNormal(false);

    const bool fromLevelComplete = previousState == GameState::LevelComplete;
    // Per entry: a later menu reached some other way must not take this one's game over for its own.
    const bool cameFromGameOver = previousState == GameState::GameOver;
    // After LevelComplete the revive total and the cannon's health carry over to the next level.
    // Any other entry sets the total back to 0, and only one from GameOver also refills the
    // health.
    if (!fromLevelComplete)
    {
        levelManager->TotalRevivesCount = 0;
        if (dravikController != nullptr && dravikController->IsEnabled())
            dravikController->TryShow();
        if (cameFromGameOver)
            RefillMainCannonHealth();
    }
    RestoreMainCannon();
    upgradeManager->CheckFreeUpgrades();

    // The settings button is not part of this game yet.
    uiFrame->Close<UI::Panels::SecondChancePanel>();
    uiFrame->Close<UI::Panels::GameOverPanel>();
    uiFrame->Close<UI::Panels::LevelCompletePanel>();
    // This panel and the score are closed even when they are wanted again: OpenMenu reopens the
    // missile button if the level allows it, and HandOverFromLevelComplete reopens the score.
    uiFrame->Close<UI::Panels::MissileButtonPanel>();
    uiFrame->Close<UI::Panels::ScorePanel>();

    // The groundwork above applies during a match too; only the choice of menu screens below is
    // left out.
    if (IsCrossPromoMatchActive())
        return;
    if (fromLevelComplete)
        HandOverFromLevelComplete();
    else
        OpenMenu(cameFromGameOver);
}

void WaitingState::OnStateExit(GameState /*nextState*/)
{
    // StartPlayState closes the logo, the HUD buttons and the swipe prompt itself, but not the
    // chest button, so that one has to go here.
    uiFrame->Close<UI::Panels::ChestButtonPanel>();
    if (auto* publisher = Platform::Runtime::Current().TryGetService<Platform::PublisherService>())
        publisher->HideCrossPromotion();
    listeners.Release();
}

void WaitingState::RefillMainCannonHealth()
{
    // With health switched off in the remote configuration there is nothing to refill.
    if (!remoteConfigsManager->CannonHealthConfig().HealthEnabled)
        return;
    // Either the main cannon or its model may be missing, and then the refill is quietly left out.
    Cannon::CannonController* main = cannonManager->GetMainCannon();
    Cannon::CannonModel* model = main != nullptr ? main->GetCannonModel() : nullptr;
    // The cannon manager keeps full health by the health rule (the Health upgrade level, or the flat
    // value while health upgrades are off), so a refill is a fill to it.
    if (model != nullptr)
        model->SetHealth(model->FullHealth());
}

void WaitingState::RestoreMainCannon()
{
    Cannon::CannonController* main = cannonManager->GetMainCannon();
    // Without a main cannon no restore runs, so CannonRestoreSignal is not sent for this entry
    // either.
    if (main == nullptr)
        return;
    // The hub lives for the whole run, so the restore may end whenever it likes.
    Kestrane::SignalHub::SignalHub* hub = signalHub;
    // The signal goes out from the callback, not from here. The callback captures the hub alone
    // and not this state, so leaving the menu early does not matter to it.
    main->RestoreCannon(CannonRestoreSpeed, [hub] { hub->Get<Signals::CannonRestoreSignal>().Dispatch(); });
}

void WaitingState::OpenMenu(bool cameFromGameOver)
{
    // On a first start, with no game played and still on level 1, the HUD buttons and the
    // cross-promotion are held back. The swipe prompt, inventory and logo below open regardless.
    if (!IsFirstStart())
    {
        uiFrame->Open<UI::Panels::HudButtonsPanel>();
        if (crossPromoManager != nullptr)
            crossPromoManager->TryOpenCrossPromo();
    }
    uiFrame->Open<UI::Panels::SwipeToStartPanel>();
    inventoryPanelController->Open();
    uiFrame->Open<UI::Panels::LogoPanel>();
    if (tournamentsManager != nullptr)
        tournamentsManager->ActivateTournamentButtonPanel();
    // The league popup needs all three: a run that ended in game over, a device that counts as
    // online and a bound league service.
    if (cameFromGameOver && IsOnline() && leagueManager != nullptr)
        leagueManager->ShowLeaguePopup(nullptr, false);
    // The navigation bar is not part of this game yet.
    if (tutorialManager == nullptr || tutorialManager->CanShowUpgradePanel())
        upgradePanelController->Open();

    const Config::Configs& configs = configManager->Configs();
    const std::int32_t level = levelManager->GetCurrentLevelNum();
    // Both unlock levels are inclusive: with an unlock level of 5, level 4 shows no button and
    // level 5 does.
    if (level >= configs.MISSILE_UNLOCK_LEVEL)
        uiFrame->Open<UI::Panels::MissileButtonPanel>();
    if (level >= configs.FREECHEST_UNLOCK_LEVEL)
        uiFrame->Open<UI::Panels::ChestButtonPanel>();

    // Nothing here cancels this routine on exit, so the theme check may also come after the player
    // has already left the menu.
    if (auto* publisher = Platform::Runtime::Current().TryGetService<Platform::PublisherService>())
        publisher->StartRoutine(CheckThemeUnlocksLater(Platform::WeakRef<ThemeManager>(themeManager)));
}

void WaitingState::HandOverFromLevelComplete()
{
    // The upgrade panel stays open while the tutorial should show, because TutorialManager reacts
    // to the Waiting state only if that panel is showing. With fire speed at level 0 and one coin
    // held, 3 games played leaves the panel alone, while 2 closes it.
    if (tutorialManager == nullptr || !tutorialManager->ShouldShowTutorial())
        upgradePanelController->Close();
    // The navigation bar and the tournament button are not part of this game yet.
    uiFrame->Open<UI::Panels::ScorePanel>();
    uiFrame->Close<UI::Panels::ChestButtonPanel>();
    uiFrame->Close<UI::Panels::HudButtonsPanel>();
    // The counterpart of the TryShow that the other entries make.
    if (dravikController != nullptr && dravikController->IsEnabled())
        dravikController->Hide();
}

// Static, with a weak reference as its only tie, so the wait may outlast both this state and the
// theme manager.
Platform::Routine WaitingState::CheckThemeUnlocksLater(Platform::WeakRef<ThemeManager> themes)
{
    // Real time: the menu's clock may be anywhere after a stopped game.
    co_await Platform::WaitRealSeconds(ThemeUnlockCheckDelay);
    if (ThemeManager* manager = themes.Get())
        manager->CheckNewUnlocks();
}

// The booster offer has priority. If the gate is open the game moves to StartPlay, which asks the
// gate again on entry and opens the offer; the swipe prompt appears only when the gate is closed.
void WaitingState::ShowSwipeToStart()
{
    if (!TryToShowBoosters())
        uiFrame->Open<UI::Panels::SwipeToStartPanel>();
}

bool WaitingState::TryToShowBoosters()
{
    if (!boosterOfferGate->CanOfferBoosters())
        return false;
    // This may leave the menu before the call returns. The true result below keeps
    // ShowSwipeToStart from opening its prompt on top of the new state.
    gameStateManager->ChangeGameState(GameState::StartPlay);
    return true;
}

bool WaitingState::IsFirstStart() const { return tutorialManager != nullptr && tutorialManager->IsFirstStart(); }

bool WaitingState::IsCrossPromoMatchActive() const { return dravikController != nullptr && dravikController->IsActive(); }

bool WaitingState::IsOnline() const
{
    // The injected controller comes first and the shared instance is the fallback, so an unbound
    // controller can still report the device offline.
    const FlightModeController* controller = flightModeController != nullptr ? flightModeController : FlightModeController::Instance();
    return controller == nullptr || controller->IsOnline();
}

}  // namespace Game::GameStates
