#pragma once

#include "src/core/states/GameState.h"
#include "src/frameworks/injection/IDisposable.h"
#include "src/frameworks/injection/IInitializable.h"
#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/signals/SignalScope.h"

#include "platform/core/Object.h"

namespace Platform
{
class Camera;
}
namespace Kestrane::SignalHub
{
class SignalHub;
}
namespace Game::Boosters
{
class IBoostersOffer;
}

namespace Game::Environment
{

/// Keeps the main camera at one of two heights: an idle height for the menu, with the floor a sixth of the
/// screen below the centre, and a play height that shows the field above the cannon. Play glides the
/// camera up and tells the world-anchored interface every step of the way; the menu drops it back.
class CameraPositionController final : public Platform::Object,
                                       public Kestrane::InjectionFramework::IInjectable,
                                       public Kestrane::InjectionFramework::IInitializable,
                                       public Kestrane::InjectionFramework::IDisposable
{
public:
    static constexpr float MoveUpDuration = 0.5f;     // seconds of scaled time
    static constexpr float MoveDownDuration = 0.15f;  // seconds of scaled time
    /// World y that the play height keeps in view at the bottom (on the reference screen).
    static constexpr float PlayBottomY = -2.85f;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void Init() override;
    void Dispose() override;

    /// Computes both heights from the camera as it stands and puts it at the idle height. For the fitter,
    /// once the camera's size is final.
    void SetInitial();
    /// Both do nothing until SetInitial has run.
    void MoveUp();
    void MoveDown();

    bool IsInitialized() const { return isInitialized; }
    float IdlePosY() const { return idlePosY; }
    float PlayingPosY() const { return playingPosY; }

private:
    void OnGameStateChanged(GameStates::GameState previous, GameStates::GameState next);
    /// Finished rather than dropped, so a glide cut short leaves the camera where it was headed and a
    /// running shake puts it back first.
    void FinishCameraTweens();

    Kestrane::SignalHub::SignalHub* signalHub = nullptr;   // injected; lives for the whole run
    Platform::Camera* mainCamera = nullptr;                // injected; the game scene's main camera
    Boosters::IBoostersOffer* boostersManager = nullptr;   // injected; bound before this service
    float idlePosY = 0.0f;     // world units
    float playingPosY = 0.0f;  // world units
    bool isInitialized = false;
    Kestrane::SignalHub::SignalScope listeners;  // last, so released first
};

}  // namespace Game::Environment
