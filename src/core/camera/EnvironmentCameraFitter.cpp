#include "src/core/camera/EnvironmentCameraFitter.h"

#include "src/core/camera/CameraPositionController.h"
#include "src/core/config/Constants.h"
#include "src/frameworks/injection/InjectionFields.h"

#include "platform/core/Device.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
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

void EnvironmentCameraFitter::OnEnable()
{
    // The device outlives every scene object; the listener goes in OnDisable, which also runs before
    // this component is destroyed.
    resizeListener = Platform::Runtime::Current().GetDevice().AddResizeListener([this](int, int) { OnScreenResized(); });
}

void EnvironmentCameraFitter::OnDisable()
{
    if (resizeListener != 0)
        Platform::Runtime::Current().GetDevice().RemoveResizeListener(resizeListener);
    resizeListener = 0;
}

void EnvironmentCameraFitter::Start()
{
    if (mainCamera == nullptr || cameraPositionController == nullptr)
    {
        Platform::Log::Error("EnvironmentCameraFitter on " + GetSceneObject().GetName() +
                             " was not given the main camera and its position service; the camera stays as it is");
        return;
    }
    StartRoutine(Fit());
}

bool EnvironmentCameraFitter::FitSize()
{
    const float size = FittedOrthographicSize(mainCamera->GetAspect());
    if (!(size > 0.0f))
    {
        Platform::Log::Warning("EnvironmentCameraFitter: the screen has no width; the camera keeps its size");
        return false;
    }
    mainCamera->SetOrthographicSize(size);
    return true;
}

Platform::Routine EnvironmentCameraFitter::Fit()
{
    FitSize();
    // A frame later, so whatever else places the camera or the scene at start-up has done so first.
    co_await Platform::NextFrame{};
    cameraPositionController->SetInitial();
}

void EnvironmentCameraFitter::OnScreenResized()
{
    if (mainCamera == nullptr || cameraPositionController == nullptr)
        return;
    // Before the first placement the waiting fit reads the new size anyway; Refit leaves that case alone.
    if (FitSize())
        cameraPositionController->Refit();
}

}  // namespace Game::Environment
