#include "src/core/startup/GameLoader.h"

#include "src/core/states/GameStateManager.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/publisher/PublisherService.h"

namespace Game
{

void GameLoader::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(signalHub).Inject(diContainer).Inject(gameStateManager);
}

void GameLoader::Start() { Platform::Runtime::Current().GetClock().SetTargetFrameRate(60); }

void GameLoader::Init()
{
    Platform::Runtime& runtime = Platform::Runtime::Current();
    if (Platform::SceneObject* canvas = loadingCanvas.Get())
        runtime.Destroy(*canvas);

    gameStateManager->ChangeGameState(GameStates::GameState::Waiting);

    Platform::PublisherService& publisher = runtime.GetService<Platform::PublisherService>();
    publisher.ShowBanner();
    publisher.NotifyGameInteractable();
    Platform::Log::Debug("[GameLoader] start-up complete: the game is in the menu");
}

}  // namespace Game
