/*
 * Offers another try after a loss and carries out the player's answer. Entering blows up the main
 * cannon, counts the attempt and opens the offer panel after a short real-time wait. The answer
 * arrives as a signal: a revive goes back to play with the cannons ghosted, a retry goes to game
 * over. Time is still stopped from the loss, and both answers set normal speed before they change
 * the state.
 */
#include "src/core/gameflow/SecondChanceState.h"

#include "src/core/config/ConfigManager.h"
#include "src/core/data/StatType.h"
#include "src/core/levels/LevelManager.h"
#include "src/core/services/SlowMotionManager.h"
#include "src/core/services/StatManager.h"
#include "src/core/states/GameStateManager.h"
#include "src/frameworks/audio/AudioManager.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/CannonSignals.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"
#include "src/frameworks/ui_frame/UIFrame.h"
#include "src/playfield/cannon/CannonController.h"
#include "src/playfield/cannon/CannonManager.h"
#include "src/screens/hud/panels/BossFightPanel.h"
#include "src/screens/level_end/SecondChancePanel.h"

#include "platform/core/Runtime.h"
#include "platform/publisher/PublisherService.h"

namespace Game::GameStates
{

void SecondChanceState::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(signalHub)
        .Inject(gameStateManager)
        .Inject(uiFrame)
        .Inject(levelManager)
        .Inject(slowMotionManager)
        .Inject(statManager)
        .Inject(cannonManager)
        .Inject(configManager)
        .Inject(audioManager);
}

void SecondChanceState::OnStateEnter(GameState)
{
    // Both handlers are in place before the panel is opened and are released on exit, so an answer
    // outside the offer changes nothing.
    listeners.Listen<Signals::SecondChanceRequestedSignal>(*signalHub,
                                                           [this](ReviveMode reviveMode) { OnSecondChanceRequested(reviveMode); });
    listeners.Listen<Signals::RetryRequestedSignal>(*signalHub, [this] { OnRetry(); });

    if (Cannon::CannonController* mainCannon = cannonManager->GetMainCannon())
        mainCannon->ExplodeCannon();
    uiFrame->Close<UI::Panels::BossFightPanel>();

    statManager->IncreaseStat(Data::StatType::LevelAttempts, 1);

    Platform::Runtime::Current().GetService<Platform::PublisherService>().StartRoutine(OpenPanelLater(uiFrame));
}

void SecondChanceState::OnStateExit(GameState nextState)
{
    listeners.Release();
    // Only a return to play puts the cannon together again; after a retry it is left as it is.
    if (nextState != GameState::Playing)
        return;
    if (Cannon::CannonController* mainCannon = cannonManager->GetMainCannon())
    {
        // The hub lives for the whole run; the cannon may be rebuilt before its pieces are home.
        Kestrane::SignalHub::SignalHub* hub = signalHub;
        mainCannon->RestoreCannon(CannonRestoreSpeed, [hub] { hub->Get<Signals::CannonRestoreSignal>().Dispatch(); });
    }
}

void SecondChanceState::OnSecondChanceRequested(ReviveMode reviveMode)
{
    // The run was already cleared (the menu came first): there is nothing left to revive.
    Levels::LevelModel* model = levelManager->GetLevelModel();
    if (model == nullptr)
        return;
    slowMotionManager->SetToNormal(false);
    // PlayingState::NextStateAfterLoss tests this total, so it must rise before play resumes: the
    // first revive makes it 1, and the next loss is then decided by the config. The model keeps a
    // count of its own.
    levelManager->TotalRevivesCount += 1;
    model->RevivesCount += 1;
    model->LastReviveMode = reviveMode;
    // Leaving removes this handler, so a second request in the same offer finds nobody.
    gameStateManager->ChangeGameState(GameState::Playing);
    // This and the signal below come after the state change, so whoever listens for the used
    // second chance is called once ChangeGameState has returned.
    cannonManager->SetAllCannonsGhost(configManager->Configs().SECOND_CHANCE_GHOST_TIME, GhostWaitTime, true, nullptr);
    signalHub->Get<Signals::SecondChanceUsedSignal>().Dispatch();
}

void SecondChanceState::OnRetry()
{
    // A retry raises neither revive count; only an accepted second chance does.
    slowMotionManager->SetToNormal(false);
    gameStateManager->ChangeGameState(GameState::GameOver);
    audioManager->PlaySound("ButtonRetry", 1.0f, false);
}

// On the publisher's runner, in real time: the offer must come while play stands still after the loss.
Platform::Routine SecondChanceState::OpenPanelLater(Platform::WeakRef<Kestrane::UIFramework::UIFrame> uiFrame)
{
    // The routine holds only the UI frame, weakly, and nothing of the state; if the frame is gone
    // after the wait, no panel is opened.
    co_await Platform::WaitRealSeconds(PanelOpenDelay);
    if (Kestrane::UIFramework::UIFrame* frame = uiFrame.Get())
        frame->Open<UI::Panels::SecondChancePanel>();
}

}  // namespace Game::GameStates
