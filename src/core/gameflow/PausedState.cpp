/*
 * Ties the pause panel to the flow of time: entering opens the panel and stops time, leaving
 * closes it and sets normal speed.
 */
#include "src/core/gameflow/PausedState.h"

#include "src/core/services/SlowMotionManager.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/ui_frame/UIFrame.h"
#include "src/screens/hud/panels/GamePausedPanel.h"

namespace Game::GameStates
{

void PausedState::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(uiFrame).Inject(slowMotionManager);
}

void PausedState::OnStateEnter(GameState /*previousState*/)
{
    uiFrame->Open<UI::Panels::GamePausedPanel>();
    slowMotionManager->StopTime(false);
}

void PausedState::OnStateExit(GameState /*nextState*/)
{
    uiFrame->Close<UI::Panels::GamePausedPanel>();
    // Normal speed is not what play runs at; PlayingState::OnStateEnter sets its slow motion
    // again.
    slowMotionManager->SetToNormal(false);
}

}  // namespace Game::GameStates
