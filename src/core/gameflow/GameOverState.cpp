/*
 * Entering this state closes down the lost run at once and leaves the game-over screen to a
 * delayed routine. The entry code ends the offline watch, books the bursts, breaks the cannon and
 * closes the panels of play. The routine carries a weak reference and an entry number, so it opens
 * nothing once the state object is gone, another state is active or a newer entry has begun.
 */
#include "src/core/gameflow/GameOverState.h"

#include "src/core/data/StatType.h"
#include "src/core/gameflow/FlightModeController.h"
#include "src/core/levels/LevelManager.h"
#include "src/core/services/SlowMotionManager.h"
#include "src/core/services/StatManager.h"
#include "src/core/states/GameStateManager.h"
#include "src/frameworks/audio/AudioManager.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/ui_frame/UIFrame.h"
#include "src/playfield/cannon/CannonController.h"
#include "src/playfield/cannon/CannonManager.h"
#include "src/screens/hud/panels/BossFightPanel.h"
#include "src/screens/hud/panels/ScorePanel.h"
#include "src/screens/level_end/GameOverPanel.h"
#include "src/screens/level_end/SecondChancePanel.h"

#include "platform/core/Runtime.h"
#include "platform/publisher/PublisherService.h"

namespace Game::GameStates
{

void GameOverState::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(gameStateManager)
        .Inject(uiFrame)
        .Inject(levelManager)
        .Inject(slowMotionManager)
        .Inject(statManager)
        .Inject(cannonManager)
        .Inject(audioManager)
        .InjectOptional(flightModeController);
}

void GameOverState::OnStateEnter(GameState)
{
    // Ends any offline hold without giving back the time scale it kept, so a returning connection
    // cannot set play moving after the loss.
    if (flightModeController != nullptr)
        flightModeController->UnregisterFromInGameDisconnection();

    if (Levels::LevelModel* model = levelManager->GetLevelModel())
    {
        // Booking and zeroing belong together: if 40 bursts are booked and 5 more follow on the
        // same model, the next entry adds 5, not 45.
        statManager->IncreaseStat(Data::StatType::TotalOrbBursts, model->BlastedBallCount);
        model->BlastedBallCount = 0;
    }

    if (Cannon::CannonController* mainCannon = cannonManager->GetMainCannon())
        mainCannon->ExplodeCannon();
    uiFrame->Close<UI::Panels::SecondChancePanel>();
    uiFrame->Close<UI::Panels::BossFightPanel>();
    audioManager->TurnOffMusic();

    // Raised before it is passed, so the first entry carries 1. If the state is left and entered
    // again within the delay, the older routine still holds 1 while the counter is 2, and only the
    // newer one opens the screen.
    Platform::Runtime::Current().GetService<Platform::PublisherService>().StartRoutine(OpenPanelLater(this, ++entryCount));
}

// A pending opening is not stopped here; it checks the active state itself when its wait ends.
void GameOverState::OnStateExit(GameState) {}

void GameOverState::OpenGameOverPanel(std::uint32_t entry)
{
    // A lost cross-promotion match leaves for the menu after the same second: the screen must not open
    // over the menu then, nor over a later game over.
    if (gameStateManager->GetActiveState() != GameState::GameOver || entry != entryCount)
        return;
    uiFrame->Close<UI::Panels::ScorePanel>();
    uiFrame->Open<UI::Panels::GameOverPanel>();
    slowMotionManager->SetToNormal(false);
}

// On the publisher's runner, in real time: play stands still after the loss.
Platform::Routine GameOverState::OpenPanelLater(Platform::WeakRef<GameOverState> state, std::uint32_t entry)
{
    co_await Platform::WaitRealSeconds(PanelOpenDelay);
    if (GameOverState* alive = state.Get())
        alive->OpenGameOverPanel(entry);
}

}  // namespace Game::GameStates
