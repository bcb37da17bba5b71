#pragma once

#include "app/lib/autoplay/FieldSteering.h"
#include "app/lib/autoplay/GameLookup.h"
#include "app/lib/autoplay/ScreenPicker.h"

#include "src/core/states/GameState.h"

#include "platform/core/Math.h"
#include "platform/core/Runtime.h"

#include <cstdint>
#include <vector>

namespace Platform
{
class Input;
class LocalPublisher;
}

namespace OrbBurst
{

class LocalPublisherView;

namespace Autoplay
{

struct AutoplayFingerOptions
{
    /// Apart from the mouse (finger 0), so a person at the window can still click beside it.
    int FingerId = 7;
    /// Losses in one level that are revived; later ones are declined, so runs are lost too.
    int RevivesPerLevel = 1;
    /// Windowed: the publisher's overlay sits over the game and takes its taps first. Null headless,
    /// where adverts end by themselves.
    LocalPublisherView* OverlayView = nullptr;
};

/// A developer's finger that plays the game as a player would, through the input alone: it taps the
/// start control, holds fire under the lowest ball while steering clear of balls coming down on the
/// cannon, and taps through the screens around play (no thanks to offers, a revive or retry after a
/// loss, continue after a level). It reads what is on screen from the game's state but never asks the
/// game to do anything: every effect it has is a touch (or, for a popup it does not know, the back
/// key). It acts once a frame, after the updates and the pointer pass, so its touches arrive with the
/// next frame's input, as a real finger's would.
class AutoplayFinger final
{
public:
    AutoplayFinger(Platform::Runtime& runtime, Platform::Input& input, AutoplayFingerOptions options = {});
    ~AutoplayFinger();
    AutoplayFinger(const AutoplayFinger&) = delete;
    AutoplayFinger& operator=(const AutoplayFinger&) = delete;

    /// Down on the play field, steering.
    bool IsHolding() const { return m_holding; }
    /// Taps made on the screens around play (and on the publisher's overlay).
    int TapCount() const { return m_taps; }

private:
    // Real seconds: menus and the end screens run while play stands still.
    static constexpr double LookInterval = 0.25;
    static constexpr double AfterTapPause = 0.6;
    static constexpr int TapHoldFrames = 3;
    /// A popup without a control the finger knows is sent away with the back key after this long.
    static constexpr double PopupPatience = 4.0;

    void OnFrame();
    void TrackLosses(Game::GameStates::GameState state);
    bool HandleOverlay(double now);
    void TapScreens(Game::GameStates::GameState state, double now);
    void Steer();
    /// A height above the bottom of the screen where a press on the field hits no interface.
    bool FindFieldPressHeight(float screenX, float& screenY) const;
    void CollectBalls();
    SeenField ReadField() const;
    float ScreenXOfField(float fieldX) const;

    bool CanPress() const;
    void Tap(Platform::Vector2 screenPoint);
    void AdvanceTap();
    void Lift();

    Platform::Runtime& m_runtime;
    Platform::Input& m_input;
    AutoplayFingerOptions m_options;
    GameLookup m_game;
    ScreenPicker m_picker;
    FieldSteering m_steering;
    std::vector<SeenBall> m_balls;  // reused every frame

    bool m_holding = false;
    Platform::Vector2 m_holdPoint;
    int m_tapFramesLeft = 0;  // > 0 while a tap's finger is down
    int m_framesSinceUp = 1000;
    Platform::Vector2 m_tapPoint;
    bool m_tapOnOverlay = false;
    int m_taps = 0;
    double m_nextLook = 0.0;
    double m_popupSince = -1.0;

    Game::GameStates::GameState m_lastState = Game::GameStates::GameState::None;
    int m_lossesThisLevel = 0;

    Platform::Runtime::HookId m_hook = 0;
};

}  // namespace Autoplay
}  // namespace OrbBurst
