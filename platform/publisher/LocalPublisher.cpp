/*
 * Simulates adverts, prompts and remote configuration locally, and passes analytics on to the log.
 * Start counts the launch and runs a routine that announces initialisation, then makes adverts
 * available after a delay. Showing an advert sets the single overlay slot and starts a routine
 * that polls until the advert is over, frees the slot and calls back. Prompts use the same slot
 * but have no routine, so closing one clears it directly. Refused or failed shows call back on a
 * later frame, never inside the call itself.
 */
#include "platform/publisher/LocalPublisher.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/publisher/AnalyticsJson.h"
#include "platform/publisher/AnalyticsLog.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace Platform
{
namespace
{
// Class names come from code, but they end up in a path: keep them to one plain file name.
bool IsPlainClassName(std::string_view name)
{
    // The length limit keeps the name well within what a file name may hold.
    if (name.empty() || name.size() > 128)
        return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.'))
            return false;
    // Single dots inside are fine, so "Audio.Settings" passes, while "a..b" and ".hidden" are
    // refused. Slashes have already failed the character check.
    return name.find("..") == std::string_view::npos && name.front() != '.';
}
}  // namespace

// The storage takes its folder from m_options, not from the parameter, which has been moved from
// by then. This relies on m_options being declared before m_storage.
LocalPublisher::LocalPublisher(LocalPublisherOptions options, AnalyticsLog& analyticsLog)
    : m_options(std::move(options)), m_analyticsLog(analyticsLog), m_storage(m_options.DataFolder)
{
}

// The routines use this object's members, so they must stop before those members are destroyed.
LocalPublisher::~LocalPublisher() { StopAllRoutines(); }

void LocalPublisher::Start()
{
    if (m_hasStarted)
    {
        Log::Warning("[Publisher] Start was called twice; the second call is ignored");
        return;
    }
    m_hasStarted = true;
    // The launch is counted before the routine starts, so IsFirstLaunch and GameCount already hold
    // their loaded values when the initialisation event fires.
    m_storage.RecordLaunch();
    StartRoutine(StartUp());
}

Routine LocalPublisher::StartUp()
{
    // Waiting a frame keeps the event's handlers from running inside Start.
    co_await NextFrame{};
    RaiseInitFinished({.IsSuccess = true});
    co_await WaitRealSeconds(m_options.AdvertisingStartSeconds);
    m_isAdvertisingInitialized = true;
    Log::Debug("[Publisher] Advertising initialised");
    // Advertising still counts as initialised in this case, but no video is ever marked as loaded.
    if (m_options.AdOutcome == SimulatedAdOutcome::Unavailable)
        co_return;
    m_isRewardedLoaded = true;
    RaiseRewardedVideoLoaded(true);
}

std::optional<std::string> LocalPublisher::GetRemoteConfigText(std::string_view className)
{
    if (!IsPlainClassName(className))
    {
        Log::Warning("[Publisher] Remote configuration refused for the class name '" + std::string(className.substr(0, 128)) + "'");
        return std::nullopt;
    }
    const std::filesystem::path path = m_options.RemoteConfigFolder / (std::string(className) + ".json");
    std::error_code error;
    // Having no file for a class is the normal case, so it returns nothing without a warning.
    if (m_options.RemoteConfigFolder.empty() || !std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    // The size is checked before reading, so an oversized file is never pulled into memory. A file
    // of exactly the limit is accepted.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > MaxRemoteConfigBytes)
    {
        Log::Warning("[Publisher] Remote configuration '" + path.string() + "' is unreadable or too large; it is ignored");
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A file that could not be opened has its fail bit set without end of file, and is turned away
    // here instead of being returned as empty text.
    if (!file.good() && !file.eof())
    {
        Log::Warning("[Publisher] Remote configuration '" + path.string() + "' could not be read; it is ignored");
        return std::nullopt;
    }
    return text;
}

bool LocalPublisher::CanShowInterstitial() const
{
    return m_isAdvertisingInitialized && !m_options.AdsSwitchedOff && m_options.AdOutcome != SimulatedAdOutcome::Unavailable &&
           !IsOverlayShowing();
}

bool LocalPublisher::IsBannerAvailable() const
{
    // Unlike an interstitial, the banner does not depend on the overlay, so it remains available
    // while an advert or prompt is up.
    return m_isAdvertisingInitialized && !m_options.AdsSwitchedOff && m_options.AdOutcome != SimulatedAdOutcome::Unavailable;
}

void LocalPublisher::OnShowRewardedVideo(const std::string& placement, std::function<void(bool)> onComplete)
{
    if (!IsRewardedVideoAvailable() || IsOverlayShowing())
    {
        Log::Debug("[Publisher] No rewarded video ready for placement '" + placement + "'");
        // The answer comes on the next frame, so the caller can finish its own work before the
        // callback runs.
        CallNextFrame([onComplete = std::move(onComplete)] { onComplete(false); });
        return;
    }
    if (m_options.AdOutcome == SimulatedAdOutcome::Fail)
    {
        // A failed show leaves the loaded video where it was, as the advertising layers do.
        Log::Debug("[Publisher] Rewarded video failed to show for placement '" + placement + "'");
        CallNextFrame([onComplete = std::move(onComplete)] { onComplete(false); });
        return;
    }
    Log::Debug("[Publisher] Rewarded video shown for placement '" + placement + "'");
    // The video is marked as used and the overlay is up before the event is raised, so a handler
    // that asks sees no video available and an overlay showing.
    m_isRewardedLoaded = false;
    BeginOverlay(PublisherOverlayKind::RewardedVideo, placement, m_options.RewardedVideoSeconds);
    RaiseRewardedVideoLoaded(false);
    StartRoutine(PlayRewardedVideo(std::move(onComplete)));
}

Routine LocalPublisher::PlayRewardedVideo(std::function<void(bool)> onComplete)
{
    WaitUntil over([this] { return IsAdvertOver(); });
    co_await over;
    // This must be read before EndOverlay: with no overlay the seconds left are 0, and a video
    // closed early would count as watched. Closed after 1.2 of 2 seconds, 0.8 is left and the
    // result is false.
    const bool isWatched = OverlaySecondsLeft() <= 0.0;
    Log::Debug(isWatched ? "[Publisher] Rewarded video watched to the end" : "[Publisher] Rewarded video closed before its end");
    // The slot is freed before the callback, so the callback can already put up an interstitial or
    // a prompt.
    EndOverlay();
    onComplete(isWatched);
    // Reloading starts only after the callback, and until it ends further rewarded requests are
    // answered with false.
    co_await WaitRealSeconds(m_options.RewardedReloadSeconds);
    if (m_options.AdOutcome == SimulatedAdOutcome::Unavailable)
        co_return;
    m_isRewardedLoaded = true;
    RaiseRewardedVideoLoaded(true);
}

void LocalPublisher::OnShowInterstitial(std::function<void()> onClosed)
{
    if (!CanShowInterstitial())
    {
        CallNextFrame(std::move(onClosed));
        return;
    }
    if (m_options.AdOutcome == SimulatedAdOutcome::Fail)
    {
        Log::Debug("[Publisher] Interstitial failed to show");
        CallNextFrame(std::move(onClosed));
        return;
    }
    Log::Debug("[Publisher] Interstitial shown");
    BeginOverlay(PublisherOverlayKind::Interstitial, {}, m_options.InterstitialSeconds);
    StartRoutine(PlayInterstitial(std::move(onClosed)));
}

Routine LocalPublisher::PlayInterstitial(std::function<void()> onClosed)
{
    WaitUntil over([this] { return IsAdvertOver(); });
    co_await over;
    // As with the video, the overlay is gone before the caller hears of it.
    EndOverlay();
    onClosed();
}

// A close request ends the advert in either mode. Without one, an interactive run keeps waiting
// after the countdown has run out, while a headless run ends there.
bool LocalPublisher::IsAdvertOver() const
{
    if (m_isOverlayCloseRequested)
        return true;
    return !m_options.InteractiveOverlays && OverlaySecondsLeft() <= 0.0;
}

double LocalPublisher::OverlaySecondsLeft() const
{
    // Prompts have no countdown, so they report 0, as does an empty slot.
    if (m_overlay != PublisherOverlayKind::RewardedVideo && m_overlay != PublisherOverlayKind::Interstitial)
        return 0.0;
    Runtime* runtime = Runtime::TryCurrent();
    if (runtime == nullptr)
        return 0.0;
    const double left = m_overlayEndsAt - runtime->GetClock().RealtimeSinceStartup();
    // Virtual frames add up 1/60 s steps: a sum that misses the end by rounding alone has reached it.
    return left > 1e-9 ? left : 0.0;
}

bool LocalPublisher::CanCloseOverlay() const
{
    switch (m_overlay)
    {
    case PublisherOverlayKind::None: return false;
    // The close button is refused until the countdown is over, so an interstitial cannot be
    // skipped.
    case PublisherOverlayKind::Interstitial: return OverlaySecondsLeft() <= 0.0;
    case PublisherOverlayKind::RewardedVideo:
    case PublisherOverlayKind::PrivacySettings:
    case PublisherOverlayKind::AppRating: return true;
    }
    return false;
}

void LocalPublisher::CloseOverlay()
{
    if (!CanCloseOverlay())
        return;
    // No routine is waiting on a prompt, so nothing else would clear the slot.
    if (m_overlay == PublisherOverlayKind::PrivacySettings || m_overlay == PublisherOverlayKind::AppRating)
    {
        EndOverlay();
        return;
    }
    // The advert's routine notices on its next step and reports the end from there, inside a frame.
    m_isOverlayCloseRequested = true;
}

void LocalPublisher::BeginOverlay(PublisherOverlayKind kind, std::string placement, double seconds)
{
    Runtime* runtime = Runtime::TryCurrent();
    m_overlay = kind;
    m_overlayPlacement = std::move(placement);
    // Stores the end as a moment on the real-time clock, not as a remaining time to count down:
    // begun at 12.5 for 2 seconds it ends at 14.5, and at 13.5 one second is left.
    m_overlayEndsAt = (runtime != nullptr ? runtime->GetClock().RealtimeSinceStartup() : 0.0) + seconds;
    // Clears any earlier close request, which would otherwise end the new advert on its first
    // check.
    m_isOverlayCloseRequested = false;
}

void LocalPublisher::EndOverlay()
{
    m_overlay = PublisherOverlayKind::None;
    m_overlayPlacement.clear();
    m_isOverlayCloseRequested = false;
}

bool LocalPublisher::TryShowPrompt(PublisherOverlayKind kind)
{
    // Only one overlay fits at a time, so a prompt never replaces an advert or another prompt.
    if (!m_options.InteractiveOverlays || IsOverlayShowing())
        return false;
    BeginOverlay(kind, {}, 0.0);
    return true;
}

void LocalPublisher::ShowCrossPromotion()
{
    // The flag is checked only for the log, so repeated calls leave a single entry.
    if (!m_isCrossPromotionShowing)
        Log::Debug("[Publisher] Cross-promotion overlay shown");
    m_isCrossPromotionShowing = true;
}

void LocalPublisher::HideCrossPromotion()
{
    if (m_isCrossPromotionShowing)
        Log::Debug("[Publisher] Cross-promotion overlay hidden");
    m_isCrossPromotionShowing = false;
}

void LocalPublisher::SendGameStarted(const GameStartedEvent& event) { m_analyticsLog.Append(AnalyticsJson::GameStarted(event)); }

void LocalPublisher::OnGameFinished(const GameFinishedEvent& event)
{
    // The count is raised and saved before the event is logged.
    m_storage.RecordGameFinished();
    m_analyticsLog.Append(AnalyticsJson::GameFinished(event));
}

void LocalPublisher::SendItemTransaction(const ItemTransactionEvent& event)
{
    // Capturing by reference works because AppendWritten runs the lambda before it returns.
    m_analyticsLog.AppendWritten([&event](JsonLineWriter& line) { AnalyticsJson::ItemTransaction(event, line); });
}

void LocalPublisher::SendCustomEvent(const CustomAnalyticsEvent& event)
{
    // An event that names no providers goes to the default ones. Otherwise the span only views the
    // event's own list, which stays alive throughout this call.
    const std::span<const AnalyticsProvider> providers =
        event.Providers.empty() ? DefaultProviders() : std::span<const AnalyticsProvider>(event.Providers);
    m_analyticsLog.Append(AnalyticsJson::Custom(event, providers));
}

void LocalPublisher::OnRequestAppUpdateStatus(std::function<void(const AppUpdateStatus&)> onStatus)
{
    // The status is copied into the callback, since the callback runs on a later frame when this
    // local is gone.
    const AppUpdateStatus status{.IsTestMode = m_options.IsTestMode};
    CallNextFrame([onStatus = std::move(onStatus), status] { onStatus(status); });
}

void LocalPublisher::ShowPrivacySettings()
{
    Log::Debug("[Publisher] Privacy settings shown");
    // In a headless run this does nothing, leaving only the log entry above.
    TryShowPrompt(PublisherOverlayKind::PrivacySettings);
}

void LocalPublisher::RequestAppRating()
{
    // Checked before the once-per-run flag, so a request made while switched off does not use up
    // the one prompt.
    if (m_isAppRatingDisabled)
    {
        Log::Debug("[Publisher] App rating prompt requested while switched off for this run");
        return;
    }
    // The stores ask a player at most once in a long while; once a run is the stand-in's version of that.
    if (m_hasShownAppRating)
    {
        Log::Debug("[Publisher] App rating prompt requested again; not shown twice in a run");
        return;
    }
    // If another overlay blocks the prompt in a window, the flag stays false and a later request
    // can still show it.
    Log::Debug("[Publisher] App rating prompt requested");
    // Headless runs only log the prompt; a window shows it unless an advert is on screen.
    m_hasShownAppRating = m_options.InteractiveOverlays ? TryShowPrompt(PublisherOverlayKind::AppRating) : true;
}

void LocalPublisher::NotifyGameInteractable() { Log::Debug("[Publisher] Game is interactable"); }

}  // namespace Platform
