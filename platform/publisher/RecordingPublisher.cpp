/*
 * Answers the publisher interface from plain fields that a test sets, and logs each interface call
 * by name before acting on it. Show and status requests pass through Deliver, which runs the
 * callback at once, on the next frame or not at all. Sent events are also kept whole in typed
 * lists, next to the text form in the call log. Listener handling, guarding and routines come from
 * the base class.
 */
#include "platform/publisher/RecordingPublisher.h"

#include <algorithm>

namespace Platform
{
namespace
{
std::string BoolText(bool value) { return value ? "true" : "false"; }

Routine FireAfterFrames(int frames, std::function<void()> fire)
{
    co_await WaitFrames{frames};
    fire();
}
}  // namespace

// Stops the routines while this class's members still exist, since a waiting one may hold `this`;
// the base destructor would do so only after they are gone.
RecordingPublisher::~RecordingPublisher() { StopAllRoutines(); }

// Const so that the const queries can log themselves; `m_calls` is mutable for this.
void RecordingPublisher::Record(std::string name, std::vector<std::string> arguments) const
{
    m_calls.push_back({std::move(name), std::move(arguments)});
}

// With Never the callback is destroyed uncalled, which lets a test leave the game waiting.
void RecordingPublisher::Deliver(ScriptedDelivery delivery, std::function<void()> call)
{
    switch (delivery)
    {
    case ScriptedDelivery::Synchronous: call(); break;
    case ScriptedDelivery::NextFrame: CallNextFrame(std::move(call)); break;
    case ScriptedDelivery::Never: break;
    }
}

void RecordingPublisher::FireInitFinished(PublisherInitResult result) { RaiseInitFinished(result); }

void RecordingPublisher::FireInitFinishedAfterFrames(int frames, PublisherInitResult result)
{
    // `result` is captured by value because the lambda runs frames later. If the event has fired
    // by then, RaiseInitFinished ignores this one.
    StartRoutine(FireAfterFrames(frames, [this, result] { RaiseInitFinished(result); }));
}

void RecordingPublisher::SetRewardedVideoAvailable(bool isAvailable, bool notify)
{
    // Stored before the listeners hear of it, so one that queries the availability gets the new
    // value.
    m_isRewardedAvailable = isAvailable;
    if (notify)
        RaiseRewardedVideoLoaded(isAvailable);
}

void RecordingPublisher::SetRewardedVideoOutcome(bool isWatched, ScriptedDelivery delivery)
{
    m_isRewardedWatched = isWatched;
    m_rewardedDelivery = delivery;
}

void RecordingPublisher::SetRemoteConfigText(std::string className, std::string jsonText)
{
    m_remoteTexts[std::move(className)] = std::move(jsonText);
}

std::size_t RecordingPublisher::CallCount(std::string_view name) const
{
    return static_cast<std::size_t>(std::count_if(m_calls.begin(), m_calls.end(), [&](const PublisherCall& call) { return call.Name == name; }));
}

const CustomAnalyticsEvent* RecordingPublisher::FindCustomEvent(std::string_view name) const
{
    // Searches from the newest event back. The pointer refers into `m_customEvents`, so the next
    // SendCustomEvent may invalidate it.
    for (auto it = m_customEvents.rbegin(); it != m_customEvents.rend(); ++it)
        if (it->Name == name)
            return &*it;
    return nullptr;
}

std::optional<std::string> RecordingPublisher::GetRemoteConfigText(std::string_view className)
{
    Record("GetRemoteConfigText", {std::string(className)});
    // The map's transparent comparison takes the view directly, without building a string key.
    const auto found = m_remoteTexts.find(className);
    if (found == m_remoteTexts.end())
        return std::nullopt;
    return found->second;
}

bool RecordingPublisher::IsAdvertisingInitialized() const
{
    Record("IsAdvertisingInitialized");
    return m_isAdvertisingInitialized;
}

bool RecordingPublisher::IsRewardedVideoAvailable() const
{
    Record("IsRewardedVideoAvailable");
    return m_isRewardedAvailable;
}

void RecordingPublisher::OnShowRewardedVideo(const std::string& placement, std::function<void(bool)> onComplete)
{
    Record("ShowRewardedVideo", {placement});
    // Settled when the video is asked for, not when the result arrives: a change of script before
    // a next-frame delivery has no effect on it. Without an available video the answer is false
    // even if the script says watched.
    const bool isWatched = m_isRewardedAvailable && m_isRewardedWatched;
    Deliver(m_rewardedDelivery, [onComplete = std::move(onComplete), isWatched] { onComplete(isWatched); });
}

bool RecordingPublisher::CanShowInterstitial() const
{
    Record("CanShowInterstitial");
    return m_isInterstitialAvailable;
}

void RecordingPublisher::OnShowInterstitial(std::function<void()> onClosed)
{
    Record("ShowInterstitial");
    // The close is delivered as scripted whether or not an interstitial is available; availability
    // only affects CanShowInterstitial.
    Deliver(m_interstitialDelivery, std::move(onClosed));
}

bool RecordingPublisher::IsBannerAvailable() const
{
    Record("IsBannerAvailable");
    return m_isBannerAvailable;
}

bool RecordingPublisher::IsBannerShowing() const
{
    Record("IsBannerShowing");
    // The request and the availability are separate: after ShowBanner with no banner this is
    // false, and it turns true once the test makes one available, with no second ShowBanner.
    return m_isBannerShowing && m_isBannerAvailable;
}

void RecordingPublisher::ShowBanner()
{
    Record("ShowBanner");
    m_isBannerShowing = true;
}

void RecordingPublisher::HideBanner()
{
    Record("HideBanner");
    m_isBannerShowing = false;
}

void RecordingPublisher::ShowCrossPromotion()
{
    Record("ShowCrossPromotion");
    m_isCrossPromotionShowing = true;
}

void RecordingPublisher::HideCrossPromotion()
{
    Record("HideCrossPromotion");
    m_isCrossPromotionShowing = false;
}

bool RecordingPublisher::IsCrossPromotionShowing() const
{
    Record("IsCrossPromotionShowing");
    return m_isCrossPromotionShowing;
}

void RecordingPublisher::SendGameStarted(const GameStartedEvent& event)
{
    Record("SendGameStarted", {event.Level});
    m_gameStarted.push_back(event);
}

void RecordingPublisher::OnGameFinished(const GameFinishedEvent& event)
{
    // Logged under the public method's name, not the hook's, so tests look up "SendGameFinished";
    // the other On... hooks do the same.
    Record("SendGameFinished", {BoolText(event.IsLevelComplete), std::to_string(event.Score), event.Level,
                                std::to_string(event.RevivesUsed), std::to_string(event.RevivesByVideo)});
    m_gameFinished.push_back(event);
    // Builds on the scripted count: after SetGameCount(4), one finished game gives 5, already
    // visible to the game-finished listeners.
    ++m_gameCount;
}

void RecordingPublisher::SendItemTransaction(const ItemTransactionEvent& event)
{
    // A transaction other than In is written as "out".
    Record("SendItemTransaction", {event.Level, event.Currency, event.ItemName, event.Placement,
                                   event.Transaction == TransactionType::In ? "in" : "out"});
    m_itemTransactions.push_back(event);
}

void RecordingPublisher::SendCustomEvent(const CustomAnalyticsEvent& event)
{
    Record("SendCustomEvent", {event.Name});
    m_customEvents.push_back(event);
}

bool RecordingPublisher::IsFirstLaunch() const
{
    Record("IsFirstLaunch");
    return m_isFirstLaunch;
}

int RecordingPublisher::GameCount() const
{
    Record("GameCount");
    return m_gameCount;
}

bool RecordingPublisher::AreAdsSwitchedOff() const
{
    Record("AreAdsSwitchedOff");
    return m_areAdsSwitchedOff;
}

void RecordingPublisher::OnRequestAppUpdateStatus(std::function<void(const AppUpdateStatus&)> onStatus)
{
    Record("RequestAppUpdateStatus");
    // Taken at the time of the request, so a later SetTestMode leaves a pending answer unchanged.
    const AppUpdateStatus status{.IsTestMode = m_isTestMode};
    Deliver(m_appUpdateDelivery, [onStatus = std::move(onStatus), status] { onStatus(status); });
}

std::string RecordingPublisher::TestCohortName() const
{
    Record("TestCohortName");
    return m_cohortName;
}

void RecordingPublisher::ShowPrivacySettings() { Record("ShowPrivacySettings"); }

// The argument tells whether the prompt was still allowed: "true" at first, "false" after
// DisableAppRating. The request is logged in both cases.
void RecordingPublisher::RequestAppRating() { Record("RequestAppRating", {BoolText(!m_isAppRatingDisabled)}); }

void RecordingPublisher::DisableAppRating()
{
    Record("DisableAppRating");
    m_isAppRatingDisabled = true;
}

void RecordingPublisher::NotifyGameInteractable() { Record("NotifyGameInteractable"); }

void RecordingPublisher::DebugLog(std::string_view tag, std::string_view text)
{
    Record("DebugLog", {std::string(tag), std::string(text)});
    // The base version still writes the line to the log, so recording doesn't hide it from test
    // output.
    PublisherService::DebugLog(tag, text);
}

}  // namespace Platform
