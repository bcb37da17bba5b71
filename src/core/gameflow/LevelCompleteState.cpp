/*
 * Leads from a won level to the level-complete screen through a chain of callbacks. Entering
 * settles the statistics and the play panels, then pulls the drops in and asks for the league
 * popup, or on a boss level first waits for the chest popup to close. The league's finish callback
 * opens the level-complete panel, and that panel's own callback opens the popups that come after
 * it. The delayed steps and callbacks hold weak references to the state, so the chain simply ends
 * if the state is gone.
 */
#include "src/core/gameflow/LevelCompleteState.h"

#include "src/playfield/spawn/IBossChestPopupOpener.h"

#include "src/core/config/ConfigManager.h"
#include "src/core/config/MultiplySpinnerConfig.h"
#include "src/core/config/RemoteConfigs.h"
#include "src/core/config/RemoteConfigsManager.h"
#include "src/core/data/PlayerDataManager.h"
#include "src/core/data/SkipitsData.h"
#include "src/core/data/StatType.h"
#include "src/core/gameflow/FlightModeController.h"
#include "src/core/levels/LevelManager.h"
#include "src/core/services/ICrossPromoOpener.h"
#include "src/core/services/ILeaguePopupShower.h"
#include "src/core/services/ITournamentButton.h"
#include "src/core/services/SkipitsConfig.h"
#include "src/core/services/SlowMotionManager.h"
#include "src/core/services/StatManager.h"
#include "src/core/services/UpgradeManager.h"
#include "src/core/states/GameStateManager.h"
#include "src/frameworks/audio/AudioManager.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/ScreenSignals.h"
#include "src/frameworks/ui_frame/UIFrame.h"
#include "src/items/model/ItemsManager.h"
#include "src/playfield/cannon/CannonController.h"
#include "src/playfield/cannon/CannonManager.h"
#include "src/playfield/drops/DropManager.h"
#include "src/screens/hud/panels/BossFightPanel.h"
#include "src/screens/hud/panels/ChestButtonPanel.h"
#include "src/screens/hud/panels/HudButtonsPanel.h"
#include "src/screens/hud/panels/MissileButtonPanel.h"
#include "src/screens/hud/panels/ScorePanel.h"
#include "src/screens/level_end/LevelCompletePanel.h"
#include "src/screens/level_end/LevelCompletePanelProperties.h"
#include "src/screens/popups/ItemUnlockedPopup.h"
#include "src/screens/popups/ItemUnlockedPopupProperties.h"
#include "src/screens/popups/SkipitsPopup.h"
#include "src/screens/upgrades/UpgradePanelController.h"

#include "platform/core/Runtime.h"
#include "platform/publisher/PublisherService.h"

#include <utility>
#include <vector>

namespace Game::GameStates
{

namespace
{

Platform::PublisherService& Publisher() { return Platform::Runtime::Current().GetService<Platform::PublisherService>(); }

}  // namespace

void LevelCompleteState::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    // Fields bound with Inject are used below without a null check, while the InjectOptional ones
    // are tested first. Moving a field from one group to the other means changing its uses too.
    fields.Inject(signalHub)
        .Inject(gameStateManager)
        .Inject(uiFrame)
        .Inject(levelManager)
        .Inject(slowMotionManager)
        .Inject(statManager)
        .Inject(upgradeManager)
        .Inject(cannonManager)
        .Inject(dropManager)
        .Inject(itemsManager)
        .Inject(audioManager)
        .Inject(remoteConfigsManager)
        .Inject(configManager)
        .Inject(playerDataManager)
        .Inject(upgradePanelController)
        .InjectOptional(flightModeController)
        .InjectOptional(leagueManager)
        .InjectOptional(bossChestPopup)
        .InjectOptional(tournamentsManager)
        .InjectOptional(crossPromoManager);
}

void LevelCompleteState::OnStateEnter(GameState previousState)
{
    // PlayingState sets slow motion on entry, so the time scale is put back before the game-time
    // wait for the boss's drops starts counting.
    slowMotionManager->SetToNormal(false);

    // SecondChanceState adds one attempt each time it is entered; a win starts that count over.
    statManager->ResetStat(Data::StatType::LevelAttempts);
    Levels::LevelModel* model = levelManager->GetLevelModel();
    if (model != nullptr)
    {
        statManager->IncreaseStat(Data::StatType::TotalOrbBursts, model->BlastedBallCount);
        // The count is moved, not copied: with 37 bursts the total grows by 37, and entering again
        // with the same model would add 0.
        model->BlastedBallCount = 0;
    }

    upgradeManager->CheckFreeUpgrades();
    uiFrame->Close<UI::Panels::BossFightPanel>();
    uiFrame->Close<UI::Panels::ScorePanel>();

    // A level skipped through its rewarded video arrives from the pause: no rating prompt after an advert.
    if (previousState == GameState::Playing)
        Publisher().RequestAppRating();

    Cannon::CannonController* mainCannon = cannonManager->GetMainCannon();
    if (mainCannon != nullptr)
    {
        // Keeps the health in view while this state lasts; OnStateExit turns the hiding on again.
        mainCannon->SetHealthAutoHide(false);
        mainCannon->ShowHealth();
    }

    audioManager->TurnOffMusic();
    audioManager->PlaySound("GameWin", 1.0f, false);

    if (model != nullptr && model->IsBossLevel() && bossChestPopup == nullptr)
    {
        // No chest popup in this game: the boss's drops fall for their while, then the level ends as usual.
        Publisher().StartRoutine(SetAllDropsToPlayerLater(this, waitBossCollectDropTime));
        // Both waits are 2 seconds, but the drops wait in game time and the league in real time,
        // so they end apart whenever game time is stopped or slowed.
        ShowLeaguePopup(ShowLevelCompleteUICallback(), waitBossCollectDropTime);
        return;
    }
    if (model != nullptr && model->IsBossLevel())
    {
        // The spawner opened the boss chest; the league and the level-complete screen follow its closing.
        isWaitingForBossChest = true;
        // The handler captures a bare this, which holds because the scope is released on exit and,
        // being the last member, first on destruction.
        listeners.Listen<Signals::ChestPopupClosedSignal>(*signalHub, [this] { OnChestPopupClosed(); });
        Publisher().StartRoutine(SetAllDropsToPlayerLater(this, waitBossCollectDropTime));
        // The league is not asked for here; OnChestPopupClosed does that. The drops do not wait
        // for the chest and come in after their own 2 game seconds.
        return;
    }
    SetAllDropsToPlayer();
    ShowLeaguePopup(ShowLevelCompleteUICallback(), LeaguePopupDelay);
}

void LevelCompleteState::OnStateExit(GameState)
{
    if (Cannon::CannonController* mainCannon = cannonManager->GetMainCannon())
        mainCannon->SetHealthAutoHide(true);
    // Entry sets this flag only on a boss level and does not clear it on the others, so a value
    // left true would carry over into the next win.
    isWaitingForBossChest = false;
    listeners.Release();
    // Runs on every exit, whether or not OnLevelCompleteCanSkip had a cross promotion opened.
    Publisher().HideCrossPromotion();
}

void LevelCompleteState::SetAllDropsToPlayer()
{
    // The delayed call may come when the drops have already been collected, hence the test.
    if (dropManager->HasAnyDrop())
        dropManager->SetAllDropsToPlayer();
}

// Offline, onFinish runs at once whatever the delay; with a delay of zero or less the league is
// asked at once; otherwise a routine waits first. As onFinish may run before this returns, the
// callers make this call the last step on their path.
void LevelCompleteState::ShowLeaguePopup(std::function<void()> onFinish, float delay)
{
    if (!IsOnline())
    {
        if (onFinish)
            onFinish();
        return;
    }
    if (delay <= 0.0f)
    {
        RequestLeaguePopup(std::move(onFinish));
        return;
    }
    Publisher().StartRoutine(ShowLeaguePopupLater(this, std::move(onFinish), delay));
}

void LevelCompleteState::ShowLevelCompleteUI()
{
    if (!IsSpinnerEnabled())
        OpenMenuButtons();
    Platform::WeakRef<LevelCompleteState> self(this);
    // The panel decides when this callback runs, and the popups after the screen depend on it:
    // nothing else here calls OnLevelCompleteCanSkip.
    uiFrame->Open<UI::Panels::LevelCompletePanel>(UI::Panels::LevelCompletePanelProperties([self] {
        if (LevelCompleteState* alive = self.Get())
            alive->OnLevelCompleteCanSkip();
    }));
}

bool LevelCompleteState::TryShowSkipitsPopup()
{
    const Ads::SkipitsConfig& config = remoteConfigsManager->SkipitsConfig();
    // The level bound is inclusive, and the current level is already the next one: with
    // ShowPopupOnLevel at 5, winning level 4 shows the popup and winning level 3 does not. The
    // claimed flag is only read here, not set.
    if (!config.SkipitsEnabled || !config.ShowPopup || levelManager->GetCurrentLevelNum() < config.ShowPopupOnLevel ||
        playerDataManager->Get<Data::SkipitsData>().PopupSkipitsClaimed)
        return false;
    uiFrame->Open<UI::Popups::SkipitsPopup>();
    return true;
}

bool LevelCompleteState::TryShowItemUnlockPopup()
{
    const std::vector<Items::ItemUnlockEntry> unlocks = itemsManager->GetItemsUnlockOrder();
    if (unlocks.empty())
        return false;
    // Only the front entry gets a popup, even if three are waiting. The reference points into the
    // local vector and must not be kept past this method.
    const Items::ItemUnlockEntry& first = unlocks.front();
    uiFrame->Open<UI::Popups::ItemUnlockedPopup>(UI::Popups::ItemUnlockedPopupProperties(first.Type, first.SubType));
    return true;
}

bool LevelCompleteState::IsSpinnerEnabled() const
{
    // This switch rules what appears around the panel: the menu buttons, the HUD buttons and the
    // cross promotion are opened only while the spinner is off.
    return Config::RemoteConfigs::GetItemOrDefault<Config::MultiplySpinnerConfig>().Enabled;
}

bool LevelCompleteState::IsOnline() const { return flightModeController == nullptr || flightModeController->IsOnline(); }

// Without the spinner the level-complete screen is small, and the menu shows around it.
void LevelCompleteState::OpenMenuButtons()
{
    upgradePanelController->Open();
    // The navigation bar (UIConfig.UseNavBar) is not part of this game yet.
    // The current level is already the next one; the menu opens these from the unlock level on, here only
    // above it.
    const std::int32_t level = levelManager->GetCurrentLevelNum();
    const Config::Configs& configs = configManager->Configs();
    // Strictly above: with an unlock level of 5, winning level 4 makes the current level 5 and
    // opens nothing, while winning level 5 makes it 6 and opens the button.
    if (level > configs.FREECHEST_UNLOCK_LEVEL)
        uiFrame->Open<UI::Panels::ChestButtonPanel>();
    if (level > configs.MISSILE_UNLOCK_LEVEL)
        uiFrame->Open<UI::Panels::MissileButtonPanel>();
    if (tournamentsManager != nullptr)
        tournamentsManager->ActivateTournamentButtonPanel();
}

void LevelCompleteState::OnLevelCompleteCanSkip()
{
    // The panel calls back in its own time, and the next run may have begun by then; opening menu
    // panels and popups would put them over play.
    const GameState active = gameStateManager->GetActiveState();
    if (active == GameState::StartPlay || active == GameState::Playing)
        return;
    const bool isSpinnerEnabled = IsSpinnerEnabled();
    if (!isSpinnerEnabled)
        uiFrame->Open<UI::Panels::HudButtonsPanel>();
    // Both are asked: the two popups may open together.
    const bool showedSkipits = TryShowSkipitsPopup();
    const bool showedItemUnlock = TryShowItemUnlockPopup();
    // The cross promotion comes last: one popup shown, the spinner on or no opener bound is enough
    // to leave it out.
    if (!showedSkipits && !showedItemUnlock && !isSpinnerEnabled && crossPromoManager != nullptr)
        crossPromoManager->TryOpenCrossPromo();
}

void LevelCompleteState::OnChestPopupClosed()
{
    // Once the screen is up its chest button may open and close other chests; those lead nowhere.
    if (!isWaitingForBossChest)
        return;
    // Cleared before the chain goes on, so a further close signal returns early above.
    isWaitingForBossChest = false;
    ShowLeaguePopup(ShowLevelCompleteUICallback(), 0.0f);
}

void LevelCompleteState::RequestLeaguePopup(std::function<void()> onFinish)
{
    // Without a league the callback must be run here, or the chain would stop and the
    // level-complete screen would not open.
    if (leagueManager != nullptr)
        leagueManager->ShowLeaguePopup(std::move(onFinish), true);
    else if (onFinish)
        onFinish();
}

std::function<void()> LevelCompleteState::ShowLevelCompleteUICallback()
{
    // The league may call back after the scene has let the states go.
    Platform::WeakRef<LevelCompleteState> self(this);
    return [self] {
        if (LevelCompleteState* alive = self.Get())
            alive->ShowLevelCompleteUI();
    };
}

// Game time: a paused game keeps the boss's drops where they are.
Platform::Routine LevelCompleteState::SetAllDropsToPlayerLater(Platform::WeakRef<LevelCompleteState> state, float delay)
{
    // A static coroutine keeps its by-value parameters in its own frame, so the weak reference
    // lasts through the wait; a member coroutine would hold a bare this instead.
    co_await Platform::WaitSeconds(delay);
    if (LevelCompleteState* alive = state.Get())
        alive->SetAllDropsToPlayer();
}

// Real time, on the publisher's runner.
Platform::Routine LevelCompleteState::ShowLeaguePopupLater(Platform::WeakRef<LevelCompleteState> state,
                                                           std::function<void()> onFinish, float delay)
{
    // The frame owns onFinish during the wait. If the state is gone afterwards, the callback is
    // dropped without being run.
    co_await Platform::WaitRealSeconds(delay);
    if (LevelCompleteState* alive = state.Get())
        alive->RequestLeaguePopup(std::move(onFinish));
}

}  // namespace Game::GameStates
