/*
 * Sets up a run, tears it down again and decides what a hit on a cannon leads to. Entering opens
 * the play screens, sets slow motion and listens for the hit signal, and each hit is then handled
 * by the type of cannon. A satellite loses its controls and is removed by a delayed routine, while
 * for the main cannon the cannon manager answers whether the run is lost. A loss stops time,
 * resets the shots, sends the explode signal and changes to the second-chance offer or to game
 * over.
 */
#include "src/core/gameflow/PlayingState.h"

#include "src/core/config/Constants.h"
#include "src/core/config/RemoteConfigs.h"
#include "src/core/data/PlayerDataManager.h"
#include "src/core/data/SettingsData.h"
#include "src/core/gameflow/FlightModeController.h"
#include "src/core/levels/LevelManager.h"
#include "src/core/services/IDravikController.h"
#include "src/core/services/IMissileProjectiles.h"
#include "src/core/services/ProgressiveReviveConfig.h"
#include "src/core/services/ProgressiveReviveUtils.h"
#include "src/core/services/SlowMotionManager.h"
#include "src/core/states/GameStateManager.h"
#include "src/core/time/TimeManager.h"
#include "src/frameworks/audio/AudioManager.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/CannonSignals.h"
#include "src/frameworks/ui_frame/UIFrame.h"
#include "src/frameworks/util/PhysicsUtils.h"
#include "src/items/weapons/WeaponsManager.h"
#include "src/items/weapons/managers/IBulletManager.h"
#include "src/playfield/balls/BallModel.h"
#include "src/playfield/cannon/CannonController.h"
#include "src/playfield/cannon/CannonManager.h"
#include "src/playfield/cannon/CannonModel.h"
#include "src/screens/hud/panels/HudButtonsPanel.h"
#include "src/screens/hud/panels/LogoPanel.h"
#include "src/screens/hud/panels/PauseButtonPanel.h"
#include "src/screens/hud/panels/ScorePanel.h"
#include "src/screens/hud/panels/SwipeToStartPanel.h"
#include "src/screens/level_end/SecondChancePanel.h"
#include "src/screens/level_end/SkipLevelPanel.h"
#include "src/screens/upgrades/UpgradePanelController.h"

#include "platform/core/Runtime.h"
#include "platform/os/Haptics.h"
#include "platform/publisher/PublisherService.h"

#include <algorithm>

namespace Game::GameStates
{
namespace
{

void PlayHaptic(Platform::HapticPreset preset)
{
    // The service is optional: where the runtime has none, nothing is played.
    if (Platform::Haptics* haptics = Platform::Runtime::Current().TryGetService<Platform::Haptics>())
        haptics->Play(preset);
}

}  // namespace

void PlayingState::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(signalHub)
        .Inject(gameStateManager)
        .Inject(uiFrame)
        .Inject(audioManager)
        .Inject(playerDataManager)
        .Inject(levelManager)
        .Inject(slowMotionManager)
        .Inject(cannonManager)
        .Inject(weaponsManager)
        .Inject(timeManager)
        .Inject(upgradePanelController)
        .InjectOptional(dravikController)
        .InjectOptional(missileProjectileManager)
        .InjectOptional(flightModeController);
}

void PlayingState::OnStateEnter(GameState previousState)
{
    // The controller holds play itself while the connection is gone and gives the time scale back after.
    if (FlightModeController* flightMode = FlightMode())
        flightMode->RegisterToInGameDisconnection();
    // The only handler this state keeps, so releasing them all leaves it subscribed exactly once.
    listeners.Release();
    // The handler lives from entry to exit, so hits reported outside play do not reach this state.
    listeners.Listen<Signals::CannonHitSignal>(*signalHub, [this](Cannon::CannonModel* cannon, Ball::BallModel* ball, float radius) {
        OnCannonHit(cannon, ball, radius);
    });
    OpenPlayScreens();
    // Needed on every entry, since the pause and an accepted second chance both set normal speed
    // on their way back here.
    slowMotionManager->SetSlowMotion();
    // A pause keeps the track where it was; every other way into play starts the level's track afresh.
    if (previousState != GameState::Paused && playerDataManager->Get<Data::SettingsData>().Get(Data::SettingsType::Music))
        RestartMusic();
}

void PlayingState::OnStateExit(GameState /*nextState*/)
{
    // The score panel stays open here; LevelCompleteState closes it after a win.
    uiFrame->Close<UI::Panels::PauseButtonPanel>();
    uiFrame->Close<UI::Panels::SkipLevelPanel>();
    // The in-level weapon panel is not part of this game yet.
    listeners.Release();
}

void PlayingState::OpenPlayScreens()
{
    // Play can begin from the menu, the pause or the second-chance offer, so the panels of the
    // menu and the offer are closed whichever way led here.
    uiFrame->Close<UI::Panels::LogoPanel>();
    upgradePanelController->Close();
    // The navigation bar, the settings button and the tournament button are not part of this game yet.
    uiFrame->Close<UI::Panels::SecondChancePanel>();
    uiFrame->Close<UI::Panels::HudButtonsPanel>();
    uiFrame->Close<UI::Panels::SwipeToStartPanel>();
    if (!IsCrossPromoMatchActive())
        uiFrame->Open<UI::Panels::PauseButtonPanel>();
    uiFrame->Open<UI::Panels::ScorePanel>();
    // The in-level weapon panel (shown while configurable weapons are on) is not part of this game yet.
}

void PlayingState::RestartMusic()
{
    audioManager->StopMusic();
    // A win and a loss both turn the music off, so it has to be turned on again before a track is
    // started.
    audioManager->TurnOnMusic(false);
    // The tracks alternate by level: level 4 gives 4 % 2 == 0 and the first track, level 7 gives 1
    // and the second.
    const bool isEvenLevel = levelManager->GetCurrentLevelNum() % 2 == 0;
    audioManager->PlayMusic(isEvenLevel ? Config::Constants::Audio::ORB_BURST_TRACK_1 : Config::Constants::Audio::ORB_BURST_TRACK_2, 1.0f);
}

void PlayingState::OnCannonHit(Cannon::CannonModel* cannonModel, Ball::BallModel* ballModel, float ballRadius)
{
    // The model tells which kind of cannon was hit, so without one there is nothing to choose by.
    if (cannonModel == nullptr)
        return;
    switch (cannonModel->Type)
    {
    case Cannon::CannonType::Satellite:
        OnSatelliteHit(*cannonModel);
        break;
    case Cannon::CannonType::Main:
        PlayHaptic(Platform::HapticPreset::Failure);
        // The null test must stay first, as the ball is dereferenced for the call. A hit without a
        // ball model is felt but costs nothing, and a false answer from the manager means the run
        // goes on.
        if (ballModel == nullptr || !cannonManager->ApplyBallHitToMainCannon(*cannonModel, *ballModel))
            return;
        OnLose(cannonModel, ballRadius);
        break;
    case Cannon::CannonType::Turret:
        break;
    }
}

void PlayingState::OnSatelliteHit(Cannon::CannonModel& cannonModel)
{
    PlayHaptic(Platform::HapticPreset::HeavyImpact);
    const std::vector<Cannon::CannonController*>& cannons = cannonManager->GetCannons();
    // The signal carries only the model, so the controller is found by comparing model addresses.
    // If no cannon has this model, the hit has no further effect.
    const auto found = std::find_if(cannons.begin(), cannons.end(),
                                    [&cannonModel](const Cannon::CannonController* cannon) { return cannon->GetCannonModel() == &cannonModel; });
    if (found == cannons.end())
        return;
    Cannon::CannonController* satellite = *found;
    // Control goes at once, removal comes later. Another hit during the wait starts a second
    // routine, which then no longer finds the satellite in the list and does nothing.
    satellite->DisableUserControl();
    // The satellite's view flashes on this same hit signal by itself.
    if (Platform::PublisherService* publisher = Platform::Runtime::Current().TryGetService<Platform::PublisherService>())
        publisher->StartRoutine(RemoveSatelliteLater(Platform::WeakRef<Cannon::CannonManager>(cannonManager),
                                                     Platform::WeakRef<Cannon::CannonController>(satellite)));
}

Platform::Routine PlayingState::RemoveSatelliteLater(Platform::WeakRef<Cannon::CannonManager> manager,
                                                     Platform::WeakRef<Cannon::CannonController> satellite)
{
    // Real time, so neither slow motion nor a stopped game stretches the wait. Both objects may be
    // gone after it, hence the weak references.
    co_await Platform::WaitRealSeconds(SatelliteRemoveDelay);
    Cannon::CannonManager* cannons = manager.Get();
    Cannon::CannonController* hit = satellite.Get();
    if (cannons == nullptr || hit == nullptr)
        co_return;
    // Ids are places in the cannon list, renumbered at every removal, and the list may have been rebuilt
    // meanwhile: the satellite is found by identity, and removed under the id it has now.
    const std::vector<Cannon::CannonController*>& list = cannons->GetCannons();
    // The search skips the first place, so the cannon there is never removed this way. The size
    // test comes first because begin() + 1 is not valid on an empty list.
    const bool isStillThere = list.size() > 1 && std::find(list.begin() + 1, list.end(), hit) != list.end();
    // With satellites at 1 and 2, removing the first gives the other id 1; an id remembered from
    // the moment of the hit would by then name the wrong place.
    if (isStillThere && hit->GetCannonModel() != nullptr)
        cannons->RemoveSatelliteCannon(hit->GetCannonModel()->Id);
}

void PlayingState::OnLose(Cannon::CannonModel* cannonModel, float ballRadius)
{
    if (cannonModel != nullptr)
        cannonModel->IsHit = true;
    audioManager->TurnOffMusic();
    audioManager->PlaySound(Config::Constants::Audio::GAME_LOSE, 1.0f, false);

    // Time stays stopped through the offer that may follow: SecondChanceState sets normal speed
    // only once the player has answered.
    slowMotionManager->StopTime(true);
    // The cannon's pieces must keep flying while game time stands still.
    Utils::PhysicsUtils::SimulateWhileTimeScaleIsZero();

    if (Items::Weapon::BulletManager::IBulletManager* bullets = weaponsManager->BulletManager())
        bullets->ResetState();
    if (missileProjectileManager != nullptr)
        missileProjectileManager->SetToInitialState();

    // The force has to be in place before the explode signal goes out and before SecondChanceState
    // calls ExplodeCannon on entry.
    if (Cannon::CannonController* main = cannonManager->GetMainCannon())
        main->SetExplodeForce(ballRadius);
    signalHub->Get<Signals::CannonExplodeSignal>().Dispatch();

    if (IsCrossPromoMatchActive())
    {
        gameStateManager->ChangeGameState(GameState::GameOver);
        // No null check is needed: IsCrossPromoMatchActive is true only with a bound controller.
        // Such a match ends in game over without a second chance.
        dravikController->FinishMatch();
        dravikController->SetWaitingStateAfterDelay();
        return;
    }
    gameStateManager->ChangeGameState(NextStateAfterLoss());
}

GameState PlayingState::NextStateAfterLoss() const
{
    // The count rises with each accepted offer, not with each loss. At 0 the offer is certain;
    // after one revive it is 1, and the config decides by time and level.
    if (levelManager->TotalRevivesCount == 0)
        return GameState::SecondChance;
    const auto& config = Config::RemoteConfigs::GetItemOrDefault<Revive::ProgressiveReviveConfig>();
    const bool mayReviveAgain = Revive::ProgressiveReviveUtils::IsEnabled(config, timeManager->DateTime(), levelManager->GetCurrentLevelNum());
    return mayReviveAgain ? GameState::SecondChance : GameState::GameOver;
}

bool PlayingState::IsCrossPromoMatchActive() const { return dravikController != nullptr && dravikController->IsActive(); }

FlightModeController* PlayingState::FlightMode() const
{
    // The fallback may be null as well, so callers must test the result. It is looked up at each
    // call, so an instance created later is still found.
    return flightModeController != nullptr ? flightModeController : FlightModeController::Instance();
}

}  // namespace Game::GameStates
