#pragma once

#include "src/core/services/IGameStartGate.h"
#include "src/frameworks/signals/SignalHub.h"

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/WeakRef.h"
#include "platform/publisher/AnalyticsEvents.h"
#include "platform/ui/Text.h"

#include <functional>

namespace Game::GameStates
{

/// Refuses to start a level while the phone is offline, and holds a level in play while the connection
/// is gone, behind a blocking popup. One instance for the whole run, kept across scene changes.
///
/// The hold never fights the game's own time rules: while it keeps play stopped it remembers the time
/// scale that pause, slow motion or a stopped game set meanwhile, and gives exactly that back on
/// reconnection. It covers the playing state only: once another state is entered, that state's own
/// time rules apply again.
class FlightModeController final : public Platform::Component, public FlightMode::IGameStartGate
{
public:
    static constexpr double INGAME_ONLINE_CHECK = 3.0;   // real seconds between checks while online
    static constexpr double INGAME_OFFLINE_CHECK = 1.0;  // real seconds between checks while offline

    /// The live controller, or null when none exists.
    static FlightModeController* Instance();

    ~FlightModeController() override;

    void Awake() override;
    void OnDestroy() override;

    /// The device reports some internet reachability.
    bool IsOnline() const;
    void TryStartGame(std::function<void()> onStart) override;
    void ShowPopup();
    void HidePopup();

    /// Called by the playing state on every entry: watches the connection and holds play while offline.
    /// The callbacks are optional: the first runs once play is held, the second once the scale is back.
    void RegisterToInGameDisconnection(std::function<void()> onDisconnected = {}, std::function<void()> onReconnected = {});
    /// Called when the level ends: hides the in-game popup, ends the watch and any hold and forgets the
    /// callbacks. The time scale is left as the state that ended the level set it.
    void UnregisterFromInGameDisconnection();

    void ShowInGamePopup(bool playCallback);
    void HideInGamePopup(bool playCallback);

    bool IsInGamePopupOpen() const { return _isInGamePopupOpen; }
    bool IsWatching() const { return isWatching; }
    /// Play is being held stopped for the lost connection.
    bool IsHoldingPlay() const { return isHoldingPlay; }

    // Set on the template: the popup's full-screen blocker, its message and its close button.
    Platform::WeakRef<Platform::SceneObject> _PopUpBlocker;
    Platform::WeakRef<Platform::UI::Text> _popUpText;
    Platform::WeakRef<Platform::SceneObject> _popupCloseButton;

private:
    void OnInitFinished();
    Platform::Routine StartUp();
    Platform::Routine RegisterWhenConfigReady(std::function<void()> onDisconnected, std::function<void()> onReconnected);
    void RegisterNow(std::function<void()> onDisconnected, std::function<void()> onReconnected);
    Platform::Routine Watch();
    Platform::Routine KeepPlayHeld();
    void HoldPlay();
    void ReleaseHold(bool giveScaleBack);
    void ListenToStateChanges();
    void SendEvent(const char* eventName) const;
    bool AreAdsOff() const;
    int GameCount() const;

    // The offline events go where the publisher's own, the games-analytics and the attribution
    // services read them.
    static constexpr Platform::AnalyticsProvider AnalyticsProviders[] = {
        Platform::AnalyticsProvider::Publisher, Platform::AnalyticsProvider::GamesAnalytics, Platform::AnalyticsProvider::Attribution};

    bool isDuplicate = false;  // removed at creation; must not touch the instance it lost to
    bool _isCurrentlyOnline = true;
    bool _isInGamePopupOpen = false;
    std::function<void()> _onInGameDisconnection;
    std::function<void()> _onInGameReconnection;
    Platform::RoutineHandle watchRoutine;
    bool isWatching = false;
    Platform::RoutineHandle pendingRegistration;  // waiting for the remote record

    // The hold: play held at a time scale of 0, and the scale the rest of the game has asked for meanwhile.
    bool isHoldingPlay = false;
    bool isInPlay = false;
    float scaleToGiveBack = 1.0f;
    Platform::RoutineHandle holdRoutine;

    // The project's hub, found at the first registration (it is bound after this controller is made).
    Platform::WeakRef<Kestrane::SignalHub::SignalHub> signalHub;
};

}  // namespace Game::GameStates
