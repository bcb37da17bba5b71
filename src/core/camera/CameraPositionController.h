#pragma once

#include "src/core/states/GameState.h"
#include "src/frameworks/injection/IDisposable.h"
#include "src/frameworks/injection/IInitializable.h"
#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/signals/SignalScope.h"

#include "platform/core/Math.h"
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
class IBoosterOfferGate;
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
    /// World radius of a level-3 ball of the ball templates (the largest a level brings).
    static constexpr float LargestBallRadius = 1.7f;
    static constexpr float FieldHalfWidth = 4.5f;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void Init() override;
    void Dispose() override;

    /// Computes both heights from the camera as it stands and puts it at the idle height. For the fitter,
    /// once the camera's size is final.
    void SetInitial();
    /// Both do nothing until SetInitial has run.
    void MoveUp();
    void MoveDown();
    /// For a screen that changed shape, once the camera's size is fitted to it: both heights worked out
    /// again from the camera's placement at the first SetInitial (as a start on this screen would), and the
    /// camera put at once at the height it held or was gliding to. Nothing until SetInitial has run.
    void Refit();

    /// The world rectangle the play camera shows: from the floor (y = 0) to the camera's top edge at play
    /// height, 9 units wide, shrunk on every side by the largest ball's radius so a ball placed anywhere
    /// inside it is wholly in view and above the floor. Empty (all zero) until SetInitial has run.
    Platform::Rect PlayAreaBounds() const;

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
    Boosters::IBoosterOfferGate* boosterOfferGate = nullptr;  // injected when bound; none: no booster offer
    float idlePosY = 0.0f;     // world units
    float playingPosY = 0.0f;  // world units
    bool isInitialized = false;
    float scenePlacementY = 0.0f;    // the camera's y at the first SetInitial, before it moved to idle
    bool isAtPlayingHeight = false;  // where the last move went (or is going)
    Kestrane::SignalHub::SignalScope listeners;  // last, so released first
};

}  // namespace Game::Environment
