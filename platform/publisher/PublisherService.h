#pragma once

#include "platform/core/Routine.h"
#include "platform/publisher/AnalyticsEvents.h"
#include "platform/publisher/PublisherListeners.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

class Runtime;

struct PublisherInitResult
{
    bool IsSuccess = true;
};

struct AppUpdateStatus
{
    bool IsTestMode = false;  // the build is a test build
};

/// The publisher's service: start-up event, remote configuration, adverts, analytics, consent and rating
/// screens, and a runner for timed routines. Everything is called and calls back on the main thread.
/// Every callback the game hands over is guarded here, whatever the implementation: an exception it
/// raises is logged as an error and goes no further. Results always arrive through these callbacks,
/// never by exception.
class PublisherService
{
public:
    /// How long, in real seconds, the game's start-up waits for the initialisation-finished event before it
    /// logs a warning and starts anyway. `LocalPublisher` fires the event one frame after it starts.
    static constexpr double StartupWaitTimeoutSeconds = 10.0;

    PublisherService() = default;
    virtual ~PublisherService();
    PublisherService(const PublisherService&) = delete;
    PublisherService& operator=(const PublisherService&) = delete;

    // Start-up. The event fires once; a handler added after it fired is called at once, during the call,
    // and is not kept.
    void AddInitFinishedListener(const void* owner, std::function<void(const PublisherInitResult&)> handler);
    void RemoveInitFinishedListener(const void* owner);
    bool HasInitFinished() const { return m_initResult.has_value(); }

    /// The JSON text delivered for a remote-configuration record class, such as "GameCoreConfig"; empty
    /// when the service has none (the record then keeps its constructor values).
    virtual std::optional<std::string> GetRemoteConfigText(std::string_view className) = 0;

    // Rewarded videos.
    virtual bool IsAdvertisingInitialized() const = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    /// Called with the availability whenever a video has loaded or was used up.
    void AddRewardedVideoLoadedListener(const void* owner, std::function<void(bool)> handler);
    void RemoveRewardedVideoLoadedListener(const void* owner);
    /// `onComplete` receives whether the video was watched to the end; it always runs, exactly once.
    void ShowRewardedVideo(std::string_view placement, std::function<void(bool)> onComplete);

    // Interstitials.
    virtual bool CanShowInterstitial() const = 0;
    /// `onClosed` runs exactly once, also when none could be shown.
    void ShowInterstitial(std::function<void()> onClosed);

    // The bottom banner. Asking for it while none is available keeps the request until one is.
    virtual bool IsBannerAvailable() const = 0;
    virtual bool IsBannerShowing() const = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    virtual void ShowCrossPromotion() = 0;
    virtual void HideCrossPromotion() = 0;
    virtual bool IsCrossPromotionShowing() const = 0;

    // Analytics.
    virtual void SendGameStarted(const GameStartedEvent& event) = 0;
    /// Also counts the game and then tells the game-finished listeners.
    void SendGameFinished(const GameFinishedEvent& event);
    void AddGameFinishedListener(const void* owner, std::function<void(const GameFinishedEvent&)> handler);
    void RemoveGameFinishedListener(const void* owner);
    virtual void SendItemTransaction(const ItemTransactionEvent& event) = 0;
    virtual void SendCustomEvent(const CustomAnalyticsEvent& event) = 0;
    /// Where a custom event without its own provider list goes.
    static std::span<const AnalyticsProvider> DefaultProviders();

    // Analytics storage.
    virtual bool IsFirstLaunch() const = 0;
    /// Games played to their end (won or lost) since installation, this one included once it is reported.
    virtual int GameCount() const = 0;

    // Player and build facts.
    virtual bool AreAdsSwitchedOff() const = 0;
    /// Arrives on a later frame, or never when the service cannot tell.
    void RequestAppUpdateStatus(std::function<void(const AppUpdateStatus&)> onStatus);
    virtual std::string TestCohortName() const = 0;

    // Screens and prompts.
    virtual void ShowPrivacySettings() = 0;
    /// The service decides whether the prompt actually shows.
    virtual void RequestAppRating() = 0;
    /// For the rest of the run.
    virtual void DisableAppRating() = 0;
    virtual void NotifyGameInteractable() = 0;

    /// The service's runner: routines that belong to no scene object and live for the whole run. The body
    /// runs up to its first wait before this returns. Destroying the service stops them.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    bool IsRoutineRunning(RoutineHandle handle) const;

    /// Listeners registered now: tests check that the game subscribes and lets go again.
    std::size_t InitFinishedListenerCount() const { return m_initListeners.Count(); }
    std::size_t RewardedVideoLoadedListenerCount() const { return m_rewardedLoadedListeners.Count(); }
    std::size_t GameFinishedListenerCount() const { return m_gameFinishedListeners.Count(); }

    /// A debug line under a tag, written as "[Tag] text".
    virtual void DebugLog(std::string_view tag, std::string_view text);

protected:
    void RaiseInitFinished(const PublisherInitResult& result);
    void RaiseRewardedVideoLoaded(bool isAvailable);

    // Receive callbacks that are already guarded (and, for interstitials, already limited to one call).
    virtual void OnShowRewardedVideo(const std::string& placement, std::function<void(bool)> onComplete) = 0;
    virtual void OnShowInterstitial(std::function<void()> onClosed) = 0;
    virtual void OnRequestAppUpdateStatus(std::function<void(const AppUpdateStatus&)> onStatus) = 0;
    /// Record and count the finished game; the listeners are told afterwards.
    virtual void OnGameFinished(const GameFinishedEvent& event) = 0;

    /// Runs `call` on the next frame through the runner; dropped when the service is destroyed first.
    void CallNextFrame(std::function<void()> call);
    void StopAllRoutines();

private:
    std::optional<PublisherInitResult> m_initResult;
    PublisherListeners<const PublisherInitResult&> m_initListeners;
    PublisherListeners<bool> m_rewardedLoadedListeners;
    PublisherListeners<const GameFinishedEvent&> m_gameFinishedListeners;
    std::vector<RoutineHandle> m_routines;
    Runtime* m_routineRuntime = nullptr;  // where the routines run; they are stopped only while it is current
};

}  // namespace Platform
