/*
 * Polls the keyboard once per frame and turns a key press into a game state change. The state
 * manager is injected and used unchecked, so injection must come before the first Update.
 */
#include "src/core/startup/KeyboardCheats.h"

#include "src/core/states/GameStateManager.h"
#include "src/frameworks/injection/InjectionFields.h"

#include "platform/core/Runtime.h"
#include "platform/input/Input.h"

namespace Game
{

void KeyboardCheats::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(gameStateManager);
}

void KeyboardCheats::Update()
{
    const Platform::Input& input = Platform::Runtime::Current().GetService<Platform::Input>();
    using GameStates::GameState;
    // P toggles between Playing and Paused. In other states, such as Waiting, the press does
    // nothing, so a pause cannot cut into the menu.
    if (input.GetKeyDown(Platform::KeyCode::P))
    {
        const GameState active = gameStateManager->GetActiveState();
        if (active == GameState::Paused)
            gameStateManager->ChangeGameState(GameState::Playing);
        else if (active == GameState::Playing)
            gameStateManager->ChangeGameState(GameState::Paused);
    }
}

}  // namespace Game
