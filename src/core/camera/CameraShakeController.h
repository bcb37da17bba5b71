#pragma once

#include "src/frameworks/injection/IDisposable.h"
#include "src/frameworks/injection/IInitializable.h"
#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/signals/SignalScope.h"

#include "platform/core/Math.h"
#include "platform/core/Object.h"

#include <optional>

namespace Platform
{
class Camera;
}
namespace Kestrane::SignalHub
{
class SignalHub;
}
namespace Game::GameStates
{
class GameStateManager;
}

namespace Game::Shake
{

/// Shakes the main camera when play asks for it (bounces, hits, bursts). Every shake ends with the camera
/// back at the position it had when the first shake began, so shakes never make the view drift. A resized
/// screen moves the camera's heights, so the remembered position is dropped then and the next shake takes
/// it afresh.
class CameraShakeController final : public Platform::Object,
                                    public Kestrane::InjectionFramework::IInjectable,
                                    public Kestrane::InjectionFramework::IInitializable,
                                    public Kestrane::InjectionFramework::IDisposable
{
public:
    /// World units of shake per unit of requested power.
    static constexpr float StrengthPerPower = 0.03f;
    /// Swings per second.
    static constexpr int Vibrato = 25;
    /// Degrees of spread around the half turn between swings.
    static constexpr float Randomness = 90.0f;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void Init() override;
    void Dispose() override;

    /// Empty until the first shake.
    std::optional<Platform::Vector3> DefaultCameraPosition() const { return defaultCameraPosition; }

private:
    void OnShakeCamera(float duration, float power);
    /// Finishing runs the shake's completion, which puts the camera back.
    void FinishShake();
    void OnScreenResized();

    Kestrane::SignalHub::SignalHub* signalHub = nullptr;            // injected; lives for the whole run
    GameStates::GameStateManager* gameStateManager = nullptr;       // injected; the scene's container outlives this
    Platform::Camera* mainCamera = nullptr;                         // injected; the game scene's main camera
    std::optional<Platform::Vector3> defaultCameraPosition;
    int resizeListener = 0;  // the device's id of our listener; 0 while not listening
    Kestrane::SignalHub::SignalScope listeners;                     // last, so released first
};

}  // namespace Game::Shake
