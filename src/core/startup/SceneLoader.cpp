#include "src/core/startup/SceneLoader.h"

#include "platform/core/Runtime.h"

namespace Game
{

void SceneLoader::Start()
{
    Platform::Scene* active = Platform::Runtime::Current().Scenes().GetActiveScene();
    StartRoutine(Load(active != nullptr ? active->GetName() : std::string(), SceneToLoad));
}

Platform::Routine SceneLoader::Load(std::string bootScene, std::string sceneToLoad)
{
    Platform::SceneManager& scenes = Platform::Runtime::Current().Scenes();
    Platform::AsyncOperation loading = scenes.LoadSceneAsync(sceneToLoad, Platform::SceneLoadMode::Replace);
    // A named wait: g++ 12 destroys a closure built inside a co_await expression twice.
    Platform::WaitUntil loaded([loading] { return loading.IsDone(); });
    co_await loaded;
    // A replacing load has already taken the boot scene (and this routine's host) away; these steps
    // run only when the load kept it.
    scenes.SetActiveScene(sceneToLoad);
    scenes.UnloadSceneAsync(bootScene);
}

}  // namespace Game
