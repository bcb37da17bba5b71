/*
 * Takes the game from the menu into a level. Entering the state clears the menu's screens, then
 * either builds the level at once or opens the booster offer, whose callback builds it later. Both
 * paths meet in StartPlay, which sets up the level, the extra cannon, the boss warning, the skip
 * offer and the skin counts before it schedules the change to Playing. Delayed steps run as
 * routines on the publisher service and reach their targets through weak references, so a target
 * that is gone by then is skipped.
 */
#include "src/core/gameflow/StartPlayState.h"

#include "src/core/config/Constants.h"
#include "src/core/data/PlayerDataManager.h"
#include "src/core/data/SettingsData.h"
#include "src/core/data/SkinData.h"
#include "src/core/data/SkinPlayCountData.h"
#include "src/core/levels/LevelManager.h"
#include "src/core/levels/LevelModel.h"
#include "src/core/services/IBoosterOfferGate.h"
#include "src/core/services/IBoostersOffer.h"
#include "src/core/services/IDravikController.h"
#include "src/core/services/StatManager.h"
#include "src/core/states/GameStateManager.h"
#include "src/frameworks/audio/AudioManager.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/ui_frame/UIFrame.h"
#include "src/playfield/cannon/CannonManager.h"
#include "src/screens/components/VignetteComponent.h"
#include "src/screens/hud/panels/BoosterLevelStartPanel.h"
#include "src/screens/hud/panels/BoosterLevelStartPanelProperties.h"
#include "src/screens/hud/panels/BossFightPanel.h"
#include "src/screens/hud/panels/HudButtonsPanel.h"
#include "src/screens/hud/panels/LogoPanel.h"
#include "src/screens/hud/panels/MissileButtonPanel.h"
#include "src/screens/hud/panels/SwipeToStartPanel.h"
#include "src/screens/level_end/LevelCompletePanel.h"
#include "src/screens/level_end/SkipLevelPanel.h"
#include "src/screens/popups/ThemeUnlockedPopup.h"
#include "src/screens/upgrades/UpgradePanelController.h"

#include "platform/core/Runtime.h"
#include "platform/publisher/PublisherService.h"

namespace Game::GameStates
{
namespace
{

// Looked up at each use rather than injected. The result may be null, so callers test it first.
Platform::PublisherService* Publisher() { return Platform::Runtime::Current().TryGetService<Platform::PublisherService>(); }

}  // namespace

void StartPlayState::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    // The last three may stay null and are tested before use; the others are used without a test.
    fields.Inject(gameStateManager)
        .Inject(uiFrame)
        .Inject(levelManager)
        .Inject(playerDataManager)
        .Inject(statManager)
        .Inject(cannonManager)
        .Inject(audioManager)
        .Inject(upgradePanelController)
        .Inject(boosterOfferGate)
        .InjectOptional(dravikController)
        .InjectOptional(boostersManager)
        .InjectOptional(vignette);
}

void StartPlayState::OnStateEnter(GameState /*previousState*/)
{
    CloseMenuScreens();
    if (dravikController != nullptr && dravikController->IsEnabled())
        dravikController->HideButton();

    // With no offer to make, play starts inside this very call. Otherwise the state sits idle
    // until the panel calls back.
    if (!boosterOfferGate->CanOfferBoosters())
    {
        StartPlay();
        return;
    }
    // The offer belongs to the frame and may outlive this state, so it holds the state weakly.
    Platform::WeakRef<StartPlayState> self(this);
    uiFrame->Open<UI::Panels::BoosterLevelStartPanel>(UI::Panels::BoosterLevelStartPanelProperties([self] {
        if (StartPlayState* state = self.Get())
            state->StartPlay();
    }));
}

// Nothing to undo: the state registers no listeners, and its pending routines do not refer to it.
void StartPlayState::OnStateExit(GameState /*nextState*/) {}

void StartPlayState::CloseMenuScreens()
{
    uiFrame->Close<UI::Popups::ThemeUnlockedPopup>();
    uiFrame->Close<UI::Panels::LogoPanel>();
    upgradePanelController->Close();
    // The navigation bar, the settings button and the tournament button are not part of this game yet.
    uiFrame->Close<UI::Panels::MissileButtonPanel>();
    uiFrame->Close<UI::Panels::SkipLevelPanel>();
    uiFrame->Close<UI::Panels::LevelCompletePanel>();
    // A boss warning may still be up from an earlier start, since its five seconds run on after
    // this state is left.
    uiFrame->Close<UI::Panels::BossFightPanel>();
    uiFrame->Close<UI::Panels::HudButtonsPanel>();
    uiFrame->Close<UI::Panels::SwipeToStartPanel>();
}

void StartPlayState::StartPlay()
{
    // Comes first, because the boss check below reads the level model this call prepares.
    levelManager->InitNewLevel();
    // With the setting on, 0 or 1 satellite cannons lead to one more being added; with 2 or more
    // the call is skipped.
    if (playerDataManager->Get<Data::SettingsData>().Get(Data::SettingsType::ExtraCannonOnLevelStart)
        && cannonManager->GetSatelliteCannons().size() <= 1)
        cannonManager->AddSatelliteCannon(false);
    // A missing model is treated as an ordinary level, and the remaining steps still run.
    const Levels::LevelModel* level = levelManager->GetLevelModel();
    if (level != nullptr && level->IsBossLevel())
        AnnounceBossLevel();
    OfferLevelSkip();
    CountSkinPlays();
    if (Platform::PublisherService* publisher = Publisher())
        publisher->StartRoutine(ChangeToPlayingNextFrame(Platform::WeakRef<GameStateManager>(gameStateManager)));
}

void StartPlayState::AnnounceBossLevel()
{
    if (vignette != nullptr)
        vignette->ShowBossVignette();
    uiFrame->Open<UI::Panels::BossFightPanel>();
    if (Platform::PublisherService* publisher = Publisher())
        publisher->StartRoutine(CloseBossFightPanelLater(Platform::WeakRef<Kestrane::UIFramework::UIFrame>(uiFrame)));
    audioManager->PlaySound(Config::Constants::Audio::BOSS_APPEARS, 1.0f, false);
}

// Needs at least a second attempt: a LevelAttempts of 1 returns here, while 2 goes on to the
// booster and video checks. An active cross-promotion match rules the offer out as well.
void StartPlayState::OfferLevelSkip()
{
    // A player stuck on a level may buy their way past it, unless a booster was already bought for it.
    if (statManager->GetStat(Data::StatType::LevelAttempts) <= 1 || IsCrossPromoMatchActive())
        return;
    if (boostersManager != nullptr && boostersManager->HasActiveBooster())
        return;
    // No publisher counts as no video, and the panel then stays closed, as CloseMenuScreens left
    // it.
    const Platform::PublisherService* publisher = Publisher();
    if (publisher != nullptr && publisher->IsRewardedVideoAvailable())
        uiFrame->Open<UI::Panels::SkipLevelPanel>();
}

// Runs on each StartPlay, so a replay of the same level counts as another use of both skins.
void StartPlayState::CountSkinPlays()
{
    const Data::SkinData& skins = playerDataManager->Get<Data::SkinData>();
    const std::int32_t themeId = skins.Get(Data::SkinType::ThemeSkin);
    const std::int32_t cannonId = skins.Get(Data::SkinType::CannonSkin);
    Data::SkinPlayCountData& counts = playerDataManager->Get<Data::SkinPlayCountData>();
    // Read, add one, write back: a theme used 4 times so far goes to 5.
    counts.ThemeUsages.Set(themeId, counts.ThemeUsages.Get(themeId) + 1);
    counts.CannonUsages.Set(cannonId, counts.CannonUsages.Get(cannonId) + 1);
    // Both counters sit in the same record, so one save after the second change covers them.
    playerDataManager->Save<Data::SkinPlayCountData>();
}

bool StartPlayState::IsCrossPromoMatchActive() const { return dravikController != nullptr && dravikController->IsActive(); }

// Static and tied to the frame alone: the state hands over to Playing long before the wait ends,
// and the panel must still come down.
Platform::Routine StartPlayState::CloseBossFightPanelLater(Platform::WeakRef<Kestrane::UIFramework::UIFrame> frame)
{
    co_await Platform::WaitRealSeconds(BossFightPanelSeconds);
    if (Kestrane::UIFramework::UIFrame* shown = frame.Get())
        shown->Close<UI::Panels::BossFightPanel>();
}

Platform::Routine StartPlayState::ChangeToPlayingNextFrame(Platform::WeakRef<GameStateManager> states)
{
    // StartPlay may have been called from within OnStateEnter. Waiting a frame lets that entry
    // finish before the next state change begins.
    co_await Platform::NextFrame{};
    if (GameStateManager* manager = states.Get())
        manager->ChangeGameState(GameState::Playing);
}

}  // namespace Game::GameStates
