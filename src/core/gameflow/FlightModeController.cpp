#include "src/core/gameflow/FlightModeController.h"

#include "src/core/gameflow/FlightModeConfig.h"
#include "src/core/states/GameState.h"
#include "src/frameworks/injection/ProjectContext.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/net/Reachability.h"
#include "platform/publisher/PublisherService.h"
#include "platform/ui/Text.h"

#include <utility>

namespace Game::GameStates
{
namespace
{

Platform::WeakRef<FlightModeController> instance;

Platform::PublisherService* Publisher() { return Platform::Runtime::Current().TryGetService<Platform::PublisherService>(); }

Platform::Clock& GlobalClock() { return Platform::Runtime::Current().GetClock(); }

const FlightModeConfig& Config() { return Config::RemoteConfigs::GetItemOrDefault<FlightModeConfig>(); }

// Guarded like the publisher's own callbacks: a failing continuation must not end the watch.
void RunGuarded(const std::function<void()>& callback, const char* what)
{
    if (!callback)
        return;
    try
    {
        callback();
    }
    catch (const std::exception& error)
    {
        Platform::Log::Error(std::string("[FlightModeController] ") + what + ": " + error.what());
    }
}

}  // namespace

FlightModeController* FlightModeController::Instance() { return instance.Get(); }

FlightModeController::~FlightModeController() = default;

void FlightModeController::Awake()
{
    if (FlightModeController* existing = instance.Get(); existing != nullptr && existing != this)
    {
        isDuplicate = true;
        Platform::Log::Error("Two Flight Mode Controllers Present In Scene");
        Platform::Runtime::Current().Destroy(GetSceneObject());
        return;
    }
    instance = this;
    if (Platform::PublisherService* publisher = Publisher())
        publisher->AddInitFinishedListener(this, [this](const Platform::PublisherInitResult&) { OnInitFinished(); });
    Platform::SceneObject* root = &GetSceneObject();
    while (root->GetParent() != nullptr)
        root = root->GetParent();
    Platform::Runtime::Current().Scenes().KeepAcrossLoads(*root);
    StartRoutine(StartUp());
    HidePopup();
}

void FlightModeController::OnDestroy()
{
    if (isDuplicate)
        return;
    if (Platform::PublisherService* publisher = Publisher())
        publisher->RemoveInitFinishedListener(this);
    if (Kestrane::SignalHub::SignalHub* hub = signalHub.Get())
        hub->RemoveAllListeners(this);
    signalHub.Reset();
    if (instance.Raw() == this)
        instance.Reset();
}

void FlightModeController::OnInitFinished()
{
    if (Platform::PublisherService* publisher = Publisher())
        publisher->RemoveInitFinishedListener(this);
    const std::string& text = Config().PopUpText;
    if (text.empty())
        return;
    if (Platform::UI::Text* label = _popUpText.Get())
        label->SetText(text);
}

// Game time, as the remote text may also arrive while the game is already stopped; the handler is the
// same, so a text that came before the listener was added is still applied.
Platform::Routine FlightModeController::StartUp()
{
    co_await Platform::WaitSeconds(3.0);
    // Reading the record before the service has delivered it would keep its defaults for the whole run.
    Platform::PublisherService* publisher = Publisher();
    if (publisher != nullptr && publisher->HasInitFinished())
        OnInitFinished();
}

bool FlightModeController::IsOnline() const
{
    // Without a reachability service nothing can tell, and an unknown state must never block play.
    const Platform::Reachability* reachability = Platform::Runtime::Current().TryGetService<Platform::Reachability>();
    return reachability == nullptr || reachability->IsReachable();
}

bool FlightModeController::AreAdsOff() const
{
    const Platform::PublisherService* publisher = Publisher();
    return publisher != nullptr && publisher->AreAdsSwitchedOff();
}

int FlightModeController::GameCount() const
{
    const Platform::PublisherService* publisher = Publisher();
    return publisher != nullptr ? publisher->GameCount() : 0;
}

void FlightModeController::TryStartGame(std::function<void()> onStart)
{
    if (AreAdsOff())
    {
        RunGuarded(onStart, "start");
        return;
    }
    const FlightModeConfig& config = Config();
    if (config.FlightModeEnabled && GameCount() >= config.AllowedGames && config.UsePopUp && !IsOnline())
    {
        ShowPopup();
        return;
    }
    RunGuarded(onStart, "start");
}

void FlightModeController::ShowPopup()
{
    if (AreAdsOff())
        return;
    SendEvent("offline_mode_popup");
    if (Platform::SceneObject* blocker = _PopUpBlocker.Get())
        blocker->SetActive(true);
}

void FlightModeController::HidePopup()
{
    if (Platform::SceneObject* blocker = _PopUpBlocker.Get())
        blocker->SetActive(false);
}

void FlightModeController::RegisterToInGameDisconnection(std::function<void()> onDisconnected, std::function<void()> onReconnected)
{
    ListenToStateChanges();
    // Only the playing state registers, on every entry.
    isInPlay = true;
    if (_isInGamePopupOpen)
        HoldPlay();
    if (pendingRegistration.IsValid())
        StopRoutine(pendingRegistration);
    pendingRegistration = {};
    Platform::PublisherService* publisher = Publisher();
    if (publisher != nullptr && !publisher->HasInitFinished())
    {
        pendingRegistration = StartRoutine(RegisterWhenConfigReady(std::move(onDisconnected), std::move(onReconnected)));
        return;
    }
    RegisterNow(std::move(onDisconnected), std::move(onReconnected));
}

Platform::Routine FlightModeController::RegisterWhenConfigReady(std::function<void()> onDisconnected, std::function<void()> onReconnected)
{
    for (;;)
    {
        const Platform::PublisherService* publisher = Publisher();
        if (publisher == nullptr || publisher->HasInitFinished())
            break;
        co_await Platform::NextFrame{};
    }
    pendingRegistration = {};
    RegisterNow(std::move(onDisconnected), std::move(onReconnected));
}

void FlightModeController::RegisterNow(std::function<void()> onDisconnected, std::function<void()> onReconnected)
{
    const FlightModeConfig& config = Config();
    if (!config.FlightModeEnabled || !config.InGamePopupEnabled || GameCount() < config.AllowedGames)
        return;
    if (!isWatching)
    {
        isWatching = true;
        watchRoutine = StartRoutine(Watch());
    }
    _onInGameDisconnection = std::move(onDisconnected);
    _onInGameReconnection = std::move(onReconnected);
}

void FlightModeController::UnregisterFromInGameDisconnection()
{
    if (pendingRegistration.IsValid())
        StopRoutine(pendingRegistration);
    pendingRegistration = {};
    isInPlay = false;
    // The level is over: the state that ended it has set the time scale it wants.
    ReleaseHold(false);
    if (_isInGamePopupOpen)
        HideInGamePopup(false);
    if (isWatching)
        StopRoutine(watchRoutine);
    isWatching = false;
    watchRoutine = {};
    _onInGameDisconnection = nullptr;
    _onInGameReconnection = nullptr;
}

// Real time: the watch must go on while the hold keeps game time stopped.
Platform::Routine FlightModeController::Watch()
{
    for (;;)
    {
        const bool wasOnline = _isCurrentlyOnline;
        _isCurrentlyOnline = IsOnline();
        if (wasOnline)
        {
            co_await Platform::WaitRealSeconds(INGAME_ONLINE_CHECK);
        }
        else if (!_isCurrentlyOnline)
        {
            if (!_isInGamePopupOpen && !AreAdsOff())
                ShowInGamePopup(true);
            co_await Platform::WaitRealSeconds(INGAME_OFFLINE_CHECK);
        }
        else
        {
            if (_isInGamePopupOpen)
                HideInGamePopup(true);
            co_await Platform::WaitRealSeconds(INGAME_ONLINE_CHECK);
        }
    }
}

void FlightModeController::ShowInGamePopup(bool playCallback)
{
    SendEvent("offline_mode_ingame_popup_on");
    _isInGamePopupOpen = true;
    if (Platform::SceneObject* blocker = _PopUpBlocker.Get())
        blocker->SetActive(true);
    // Nothing to close: the popup goes when the connection comes back.
    if (Platform::SceneObject* close = _popupCloseButton.Get())
        close->SetActive(false);
    if (!playCallback)
        return;
    if (isInPlay)
        HoldPlay();
    RunGuarded(_onInGameDisconnection, "disconnection");
}

void FlightModeController::HideInGamePopup(bool playCallback)
{
    SendEvent("offline_mode_ingame_popup_off");
    _isInGamePopupOpen = false;
    if (Platform::SceneObject* blocker = _PopUpBlocker.Get())
        blocker->SetActive(false);
    if (Platform::SceneObject* close = _popupCloseButton.Get())
        close->SetActive(true);
    ReleaseHold(playCallback);
    if (playCallback)
        RunGuarded(_onInGameReconnection, "reconnection");
}

void FlightModeController::HoldPlay()
{
    if (isHoldingPlay)
        return;
    isHoldingPlay = true;
    Platform::Clock& clock = GlobalClock();
    scaleToGiveBack = clock.TimeScale();
    clock.SetTimeScale(0.0f);
    holdRoutine = StartRoutine(KeepPlayHeld());
}

// Pause, slow motion and the finger's speed-ups keep setting the time scale while play is held; each
// new value is what the game wants once the connection is back, so it is kept and play stays stopped.
// Checked at the very end of the frame, after every tween, so no frame of play slips through.
Platform::Routine FlightModeController::KeepPlayHeld()
{
    for (;;)
    {
        co_await Platform::WaitEndOfFrame{};
        Platform::Clock& clock = GlobalClock();
        if (clock.TimeScale() != 0.0f)
        {
            scaleToGiveBack = clock.TimeScale();
            clock.SetTimeScale(0.0f);
        }
    }
}

void FlightModeController::ReleaseHold(bool giveScaleBack)
{
    if (!isHoldingPlay)
        return;
    isHoldingPlay = false;
    StopRoutine(holdRoutine);
    holdRoutine = {};
    if (giveScaleBack)
        GlobalClock().SetTimeScale(scaleToGiveBack);
}

// The hold covers the playing state only. Every state that follows it sets its own time scale on entry
// (pause and a loss stop time, the end of a level restores it), and that choice must stand.
void FlightModeController::ListenToStateChanges()
{
    if (signalHub.IsAlive())
        return;
    Kestrane::SignalHub::SignalHub* hub =
        Kestrane::InjectionFramework::ProjectContext::Instance().GetDiContainer().TryGet<Kestrane::SignalHub::SignalHub>();
    if (hub == nullptr)
        return;
    signalHub = hub;
    hub->Get<Signals::GameStateChangedSignal>().AddListener(this, [this](GameState, GameState next) {
        isInPlay = next == GameState::Playing;
        if (!isInPlay)
            ReleaseHold(false);
        else if (_isInGamePopupOpen)
            HoldPlay();
    });
}

void FlightModeController::SendEvent(const char* eventName) const
{
    Platform::PublisherService* publisher = Publisher();
    if (publisher == nullptr)
        return;
    Platform::CustomAnalyticsEvent event;
    event.Name = eventName;
    event.Properties.push_back({"Game_count", static_cast<std::int64_t>(publisher->GameCount())});
    event.Providers.assign(std::begin(AnalyticsProviders), std::end(AnalyticsProviders));
    event.Type = Platform::AnalyticsEventType::Custom;
    publisher->SendCustomEvent(event);
}

}  // namespace Game::GameStates
