#include "src/core/camera/CameraShakeController.h"

#include "src/core/states/GameStateManager.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/catalogue/CameraSignals.h"

#include "platform/core/Device.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace Game::Shake
{

void CameraShakeController::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(signalHub).Inject(gameStateManager).Inject(mainCamera);
}

void CameraShakeController::Init()
{
    listeners.Listen<Signals::ShakeCameraSignal>(*signalHub,
                                                 [this](float duration, float power) { OnShakeCamera(duration, power); });
    resizeListener = Platform::Runtime::Current().GetDevice().AddResizeListener([this](int, int) { OnScreenResized(); });
}

void CameraShakeController::Dispose()
{
    listeners.Release();
    if (Platform::Runtime* runtime = Platform::Runtime::TryCurrent(); runtime != nullptr && resizeListener != 0)
        runtime->GetDevice().RemoveResizeListener(resizeListener);
    resizeListener = 0;
}

void CameraShakeController::OnScreenResized()
{
    FinishShake();
    defaultCameraPosition.reset();
}

void CameraShakeController::OnShakeCamera(float duration, float power)
{
    // The menu and the level-complete screen show a still camera.
    const GameStates::GameState state = gameStateManager->GetActiveState();
    if (state == GameStates::GameState::Waiting || state == GameStates::GameState::LevelComplete)
    {
        FinishShake();
        return;
    }

    Platform::Transform* transform = &mainCamera->GetTransform();
    if (!defaultCameraPosition.has_value())
    {
        // A camera still gliding between its heights stands at a point on the way; remembered as home,
        // that point would pull the camera back down after every later shake. The first shake waits for
        // the camera to rest.
        if (Platform::TweenManager::Current().HasTweensOf(transform))
            return;
        defaultCameraPosition = transform->GetPosition();
    }
    FinishShake();

    // Keyed by the camera, not its transform: finishing a shake leaves the camera's glides alone.
    // Real time, so a shake asked for during slow motion or a stop still plays out and ends at home.
    // The swings stay in the view plane: depth does not show through an orthographic camera.
    const float strength = power * StrengthPerPower;
    const Platform::Vector3 home = *defaultCameraPosition;
    Platform::Tween::Shake(
        mainCamera, [transform] { return transform->GetPosition(); },
        [transform](Platform::Vector3 position) { transform->SetPosition(position); }, duration,
        Platform::Vector3{strength, strength, 0.0f}, Vibrato, Randomness, true)
        .SetTimeMode(Platform::TimeMode::Real)
        .OnComplete([transform, home] { transform->SetPosition(home); });
}

void CameraShakeController::FinishShake() { Platform::TweenManager::Current().KillTarget(mainCamera, true); }

}  // namespace Game::Shake
