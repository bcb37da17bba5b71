#pragma once

#include "src/core/states/AGameState.h"
#include "src/frameworks/injection/IInjectable.h"

namespace Kestrane::UIFramework
{
class UIFrame;
}
namespace Game::SlowMotion
{
class SlowMotionManager;
}

namespace Game::GameStates
{

/// Play stopped behind the pause screen; leaving it lets time run at normal speed again.
class PausedState final : public AGameState, public Kestrane::InjectionFramework::IInjectable
{
public:
    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void OnStateEnter(GameState previousState) override;
    void OnStateExit(GameState nextState) override;

private:
    // Injected; the scene's services outlive the states.
    Kestrane::UIFramework::UIFrame* uiFrame = nullptr;
    SlowMotion::SlowMotionManager* slowMotionManager = nullptr;
};

}  // namespace Game::GameStates
