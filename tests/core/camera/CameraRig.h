/*
 * Gives camera tests a running game to act on. Construction puts a tagged main camera into the
 * persistent scene; Start makes the controllers live, and from then on a test reaches them through
 * signals on the shared hub, changes of game state or a new screen size. Results are read from the
 * camera's transform and from the list of recorded moves. SetScreen may come before Start, to
 * begin on that screen, or after it, to act as a resize.
 */
#pragma once

// The camera services wired as the game installer wires them: the hub, a state machine whose states do
// nothing (only the flow matters here), the scene's main camera and a booster service that answers as
// told; registered, injected, then started in binding order.

#include "tests/support/QuietGameStates.h"
#include "src/core/camera/CameraPositionController.h"
#include "src/core/camera/CameraShakeController.h"
#include "src/core/services/IBoosterOfferGate.h"
#include "src/core/states/GameStateManager.h"
#include "src/frameworks/injection/ContainerRegistry.h"
#include "src/frameworks/injection/DiContainer.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/CameraSignals.h"

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenManager.h"

#include <memory>
#include <vector>

namespace Game::Testing
{

class FakeBoosters final : public Platform::Object, public Boosters::IBoosterOfferGate
{
public:
    bool CanOfferBoosters() const override { return CanShow; }
    bool CanShow = false;
};

class QuietState final : public GameStates::AGameState
{
public:
    void OnStateEnter(GameStates::GameState) override {}
    void OnStateExit(GameStates::GameState) override {}
};

class CameraRig
{
public:
    static constexpr Platform::Vector3 CameraStart{0.0f, 0.0f, -10.0f};

    CameraRig()
    {
        Platform::SceneObject& cameraObject = runtime.Scenes().GetPersistentScene().CreateObject("Main Camera");
        cameraObject.SetTag(std::string(Platform::Camera::MainCameraTag));
        cameraObject.GetTransform().SetPosition(CameraStart);
        camera = &cameraObject.AddComponent<Platform::Camera>();
    }

    // The listener captures this rig, so it goes first; the controllers are then disposed while
    // the hub, the states and the runtime they were wired to still exist.
    ~CameraRig()
    {
        hub.RemoveAllListeners(this);
        shake.Dispose();
        position.Dispose();
    }

    void Start()
    {
        using Kestrane::InjectionFramework::ContainerRegistry;
        // Registration is finished before the first Inject, so the injected objects can find one
        // another whatever their order.
        for (Platform::Object* object : std::vector<Platform::Object*>{&hub, camera, &boosters, &stateFactory, &states, &shake, &position})
            container.RegisterInstance(ContainerRegistry(*object));
        for (Platform::Object* object : std::vector<Platform::Object*>{&states, &shake, &position})
            container.Inject(object);
        for (int state = 1; state <= 7; ++state)
            states.ReplaceStateForTests(static_cast<GameStates::GameState>(state), std::make_unique<QuietState>());
        shake.Init();
        position.Init();
        // Subscribed after both Init calls, so moves holds only signals dispatched from here on.
        hub.Get<Signals::CameraMoveSignal>().AddListener(this, [this](Platform::Vector3 at) { moves.push_back(at); });
    }

    Platform::Transform& CameraTransform() const { return camera->GetTransform(); }
    Platform::Vector3 CameraPosition() const { return camera->GetTransform().GetPosition(); }
    void RequestShake(float duration, float power) { hub.Get<Signals::ShakeCameraSignal>().Dispatch(duration, power); }
    void SetScreen(int width, int height, float safeBottom = 0.0f)
    {
        Platform::Device& device = runtime.GetDevice();
        device.SetScreen(width, height);
        // The bottom inset comes off the height too, which leaves the top edge where it was: 2400
        // high with 100 at the bottom starts at 100 and is 2300 high.
        device.SetSafeArea({0.0f, safeBottom, static_cast<float>(width), static_cast<float>(height) - safeBottom});
    }

    // Declared first, so it is destroyed last: the tween manager is built on it, and the
    // controllers go before the hub and the container.
    Platform::Runtime runtime;
    Platform::TweenManager tweens{runtime};
    Kestrane::InjectionFramework::DiContainer container;
    Kestrane::SignalHub::SignalHub hub;
    FakeBoosters boosters;
    OrbBurst::Testing::QuietStateFactory stateFactory;
    GameStates::GameStateManager states;
    Shake::CameraShakeController shake;
    Environment::CameraPositionController position;
    Platform::Camera* camera = nullptr;
    std::vector<Platform::Vector3> moves;  // every CameraMoveSignal
};

}  // namespace Game::Testing
