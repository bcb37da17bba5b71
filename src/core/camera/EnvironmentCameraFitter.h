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
/// has the camera placed at its idle height. While enabled it fits the camera again whenever the screen
/// changes size (a resized window), and has both heights worked out anew for the new shape.
class EnvironmentCameraFitter final : public Platform::Component, public Kestrane::InjectionFramework::IInjectable
{
public:
    /// The orthographic size (half the visible height) that shows exactly the field's width at this
    /// width-to-height ratio. A ratio of 0 or less has no such size and gives 0.
    static float FittedOrthographicSize(float aspect);

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    Platform::Routine Fit();
    /// Sets the fitted size; false (logged) when the screen has no width.
    bool FitSize();
    void OnScreenResized();

    Platform::Camera* mainCamera = nullptr;                          // injected; the game scene's main camera
    CameraPositionController* cameraPositionController = nullptr;   // injected; bound by the game installer
    int resizeListener = 0;  // the device's id of our listener; 0 while not listening
};

}  // namespace Game::Environment
