#include "src/frameworks/injection/ProjectContext.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

namespace Kestrane::InjectionFramework
{

std::unique_ptr<ProjectContext> ProjectContext::_instance;

ProjectContext::ProjectContext() : _diContainer(std::make_unique<DiContainer>()) {}

ProjectContext& ProjectContext::Instance()
{
    if (!_instance)
        _instance.reset(new ProjectContext());
    return *_instance;
}

void ProjectContext::ResetForTests() { _instance.reset(); }

const Platform::Template* ProjectContext::GetProjectInstallerTemplate() const
{
    return Platform::Runtime::Current().GetResources().LoadTemplate(ProjectInstallerFilename);
}

void ProjectContext::TryInit()
{
    if (_isInitialized)
        return;
    // Set first, so that a missing template is looked up only once.
    _isInitialized = true;
    const Platform::Template* installerTemplate = GetProjectInstallerTemplate();
    if (installerTemplate == nullptr)
    {
        Platform::Log::Debug("[InjectionFramework] <color=red>ProjectInstaller</color> not found in Resources");
        return;
    }
    Platform::Runtime& runtime = Platform::Runtime::Current();
    Platform::Scene& persistent = runtime.Scenes().GetPersistentScene();
    // Created under a holder in the persistent scene, so the installer starts there and skips the scene walk.
    Platform::SceneObject& holder = persistent.CreateObject("ProjectContextHolder");
    Platform::SceneObject& instance = runtime.Instantiate(*installerTemplate, &holder);
    instance.SetParent(nullptr, false);
    runtime.DestroyImmediate(holder);
}

}  // namespace Kestrane::InjectionFramework
