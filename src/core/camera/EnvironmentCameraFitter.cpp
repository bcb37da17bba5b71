#include "src/core/camera/EnvironmentCameraFitter.h"

#include "src/core/camera/CameraPositionController.h"
#include "src/core/config/Constants.h"
#include "src/frameworks/injection/InjectionFields.h"

#include "platform/core/Log.h"
#include "platform/render/Camera.h"

namespace Game::Environment
{

float EnvironmentCameraFitter::FittedOrthographicSize(float aspect)
{
    if (!(aspect > 0.0f))
        return 0.0f;
    // Visible width is 2 x size x aspect.
    return Config::Constants::GameWidth / (2.0f * aspect);
}

void EnvironmentCameraFitter::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(mainCamera).Inject(cameraPositionController);
}

void EnvironmentCameraFitter::Start() { StartRoutine(Fit()); }

Platform::Routine EnvironmentCameraFitter::Fit()
{
    const float size = FittedOrthographicSize(mainCamera->GetAspect());
    if (size > 0.0f)
        mainCamera->SetOrthographicSize(size);
    else
        Platform::Log::Warning("EnvironmentCameraFitter: the screen has no width; the camera keeps its size");
    // A frame later, so whatever else places the camera or the scene at start-up has done so first.
    co_await Platform::NextFrame{};
    cameraPositionController->SetInitial();
}

}  // namespace Game::Environment
