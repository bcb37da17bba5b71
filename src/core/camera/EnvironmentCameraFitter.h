#pragma once

#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Platform
{
class Camera;
}

namespace Game::Environment
{

class CameraPositionController;

/// Sizes the main camera so the play field's 9 units fill the screen's width whatever its shape, then
/// has the camera placed at its idle height.
class EnvironmentCameraFitter final : public Platform::Component, public Kestrane::InjectionFramework::IInjectable
{
public:
    /// The orthographic size (half the visible height) that shows exactly the field's width at this
    /// width-to-height ratio. A ratio of 0 or less has no such size and gives 0.
    static float FittedOrthographicSize(float aspect);

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void Start() override;

private:
    Platform::Routine Fit();

    Platform::Camera* mainCamera = nullptr;                          // injected; the game scene's main camera
    CameraPositionController* cameraPositionController = nullptr;   // injected; bound by the game installer
};

}  // namespace Game::Environment
