/*
 * Works out an idle and a play height for the main camera and moves it between them as the game
 * state changes. SetInitial must run first, since the moves, Refit and PlayAreaBounds depend on
 * the heights it stores. Moves finish the camera's running tweens before starting, and
 * isAtPlayingHeight records the destination, so Refit can restore it even in mid-glide.
 */
#include "src/core/camera/CameraPositionController.h"

#include "src/core/services/IBoosterOfferGate.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/catalogue/CameraSignals.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"

#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>

namespace Game::Environment
{

using GameStates::GameState;

void CameraPositionController::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    // The gate may stay null, so OnGameStateChanged tests it before use.
    fields.Inject(signalHub).Inject(mainCamera).InjectOptional(boosterOfferGate);
}

void CameraPositionController::Init()
{
    // The handler captures this, so Dispose has to release it before the controller goes away.
    listeners.Listen<Signals::GameStateChangedSignal>(
        *signalHub, [this](GameState previous, GameState next) { OnGameStateChanged(previous, next); });
}

void CameraPositionController::Dispose() { listeners.Release(); }

void CameraPositionController::SetInitial()
{
    const Platform::Device& device = Platform::Runtime::Current().GetDevice();
    const float screenHeight = static_cast<float>(device.ScreenHeight());
    const float safeBottom = device.SafeArea().Y;
    const Platform::Camera& camera = *mainCamera;
    // Kept from the first run only: by the time Refit calls again, the camera has left the height
    // the scene gave it.
    if (!isInitialized)
        scenePlacementY = camera.GetTransform().GetPosition().y;

    const float viewHeight = Platform::Vector3::Distance(camera.ViewportToWorldPoint({0.0f, 0.0f, 0.0f}),
                                                         camera.ViewportToWorldPoint({0.0f, 1.0f, 0.0f}));
    const float floorScreenY = camera.WorldToScreenPoint(Platform::Vector3::Zero()).y;
    const float playBottomScreenY = camera.WorldToScreenPoint({0.0f, PlayBottomY, 0.0f}).y;

    // Both are read through the camera where the scene placed it, so they depend on that placement.
    const float half = screenHeight * 0.5f;
    // The two halves cancel, leaving the floor's pixel plus a sixth of the screen. With 1200
    // pixels showing 12 units and the floor at pixel 300, pixel 500 is world y 2, so the floor
    // sits 2 units below the centre.
    idlePosY = camera.ScreenToWorldPoint({0.0f, half + (floorScreenY - half + screenHeight / 6.0f), 0.0f}).y;
    // A view 16 units high makes the divisor 1, and the camera then rises just enough to bring
    // PlayBottomY down to the bottom of the safe area. Other view heights scale that offset.
    playingPosY = camera.ScreenToWorldPoint({0.0f, half + playBottomScreenY / (viewHeight * 0.0625f) - safeBottom, 0.0f}).y;

    Platform::Transform& transform = mainCamera->GetTransform();
    transform.SetPosition({0.0f, idlePosY, transform.GetPosition().z});
    isInitialized = true;
    isAtPlayingHeight = false;
}

void CameraPositionController::Refit()
{
    if (!isInitialized)
        return;
    // A glide lands and a shake puts the camera home before the camera is moved for the new screen.
    FinishCameraTweens();
    // Read before SetInitial, which clears the flag.
    const bool wasPlaying = isAtPlayingHeight;
    Platform::Transform& transform = mainCamera->GetTransform();
    const float z = transform.GetPosition().z;
    // SetInitial measures through the camera, so it must stand at its scene height again or the
    // play height would come out differently.
    transform.SetPosition({0.0f, scenePlacementY, z});
    SetInitial();
    if (!wasPlaying)
        return;
    transform.SetPosition({0.0f, playingPosY, z});
    isAtPlayingHeight = true;
    // The world-anchored interface follows the camera through this signal.
    signalHub->Get<Signals::CameraMoveSignal>().Dispatch(transform.GetPosition());
}

Platform::Rect CameraPositionController::PlayAreaBounds() const
{
    if (!isInitialized)
        return {};
    const float top = playingPosY + mainCamera->GetOrthographicSize();
    // With the play height at 5 and an orthographic size of 8, the top is 13 and this gives 11.3.
    // The lower limit of 1.7 keeps a very short view from turning the rectangle upside down.
    const float yMax = std::max(LargestBallRadius, top - LargestBallRadius);
    return {-FieldHalfWidth + LargestBallRadius, LargestBallRadius, FieldHalfWidth - LargestBallRadius, yMax};
}

void CameraPositionController::MoveUp()
{
    if (!isInitialized)
        return;
    FinishCameraTweens();
    isAtPlayingHeight = true;
    Platform::Transform* transform = &mainCamera->GetTransform();
    // The signal object lives as long as the hub, which outlives the camera and so this glide.
    Signals::CameraMoveSignal* moved = &signalHub->Get<Signals::CameraMoveSignal>();
    // InOutBack overshoots at both ends, so the camera briefly passes playingPosY before settling.
    Platform::TransformTweens::MoveY(*transform, playingPosY, MoveUpDuration)
        .SetEase(Platform::Ease::InOutBack)
        .OnUpdate([moved, transform] { moved->Dispatch(transform->GetPosition()); });
}

void CameraPositionController::MoveDown()
{
    if (!isInitialized)
        return;
    FinishCameraTweens();
    isAtPlayingHeight = false;
    Platform::TransformTweens::MoveY(mainCamera->GetTransform(), idlePosY, MoveDownDuration)
        .SetEase(Platform::Ease::InSine);
}

void CameraPositionController::OnGameStateChanged(GameState /*previous*/, GameState next)
{
    switch (next)
    {
    case GameState::Waiting:
    case GameState::LevelComplete:
        MoveDown();
        break;
    // After a StartPlay that already moved up, this finishes any glide still running and starts
    // another to the same height.
    case GameState::Playing:
        MoveUp();
        break;
    case GameState::StartPlay:
        // With the booster offer on screen the field is shown at once; otherwise the glide waits for play.
        if (boosterOfferGate != nullptr && boosterOfferGate->CanOfferBoosters())
            MoveUp();
        break;
    default:
        break;
    }
}

void CameraPositionController::FinishCameraTweens()
{
    Platform::TweenManager& tweens = Platform::TweenManager::Current();
    // The shake, keyed by the camera, ends first because its completion puts the camera back at
    // its home position; done after the glide, that would undo the glide's landing.
    tweens.KillTarget(mainCamera, true);
    tweens.KillTarget(&mainCamera->GetTransform(), true);
}

}  // namespace Game::Environment
