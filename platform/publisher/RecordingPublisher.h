#pragma once

#include "platform/publisher/PublisherService.h"

#include <map>
#include <string>
#include <vector>

namespace Platform
{

/// When a scripted result reaches the game.
enum class ScriptedDelivery
{
    Synchronous,  // inside the call that asked for it
    NextFrame,
    Never,
};

struct PublisherCall
{
    std::string Name;                    // the method, such as "ShowRewardedVideo"
    std::vector<std::string> Arguments;  // as text, in parameter order
};

/// The publisher of tests: records every call with its arguments in order and answers as scripted.
/// Nothing happens by itself: the initialisation-finished event fires only when the test fires it, and
/// adverts are unavailable until made available. Finished games are counted like the real service.
class RecordingPublisher : public PublisherService
{
public:
    ~RecordingPublisher() override;

    // Scripting.
    void FireInitFinished(PublisherInitResult result = {});
    void FireInitFinishedAfterFrames(int frames, PublisherInitResult result = {});
    void SetAdvertisingInitialized(bool isInitialized) { m_isAdvertisingInitialized = isInitialized; }
    /// With `notify`, the rewarded-video-loaded listeners hear of it at once.
    void SetRewardedVideoAvailable(bool isAvailable, bool notify = true);
    void SetRewardedVideoOutcome(bool isWatched, ScriptedDelivery delivery = ScriptedDelivery::Synchronous);
    void SetInterstitialAvailable(bool isAvailable) { m_isInterstitialAvailable = isAvailable; }
    void SetInterstitialDelivery(ScriptedDelivery delivery) { m_interstitialDelivery = delivery; }
    void SetBannerAvailable(bool isAvailable) { m_isBannerAvailable = isAvailable; }
    void SetAdsSwitchedOff(bool isSwitchedOff) { m_areAdsSwitchedOff = isSwitchedOff; }
    void SetFirstLaunch(bool isFirstLaunch) { m_isFirstLaunch = isFirstLaunch; }
    void SetGameCount(int count) { m_gameCount = count; }
    void SetTestCohortName(std::string name) { m_cohortName = std::move(name); }
    void SetTestMode(bool isTestMode) { m_isTestMode = isTestMode; }
    void SetAppUpdateStatusDelivery(ScriptedDelivery delivery) { m_appUpdateDelivery = delivery; }
    void SetRemoteConfigText(std::string className, std::string jsonText);
    void ClearRemoteConfigText(const std::string& className) { m_remoteTexts.erase(className); }

    // What the game did.
    const std::vector<PublisherCall>& Calls() const { return m_calls; }
    std::size_t CallCount(std::string_view name) const;
    void ClearCalls() { m_calls.clear(); }
    const std::vector<GameStartedEvent>& GameStartedEvents() const { return m_gameStarted; }
    const std::vector<GameFinishedEvent>& GameFinishedEvents() const { return m_gameFinished; }
    const std::vector<ItemTransactionEvent>& ItemTransactions() const { return m_itemTransactions; }
    const std::vector<CustomAnalyticsEvent>& CustomEvents() const { return m_customEvents; }
    /// The last custom event of that name; null when none was sent.
    const CustomAnalyticsEvent* FindCustomEvent(std::string_view name) const;
    bool IsAppRatingDisabled() const { return m_isAppRatingDisabled; }

    std::optional<std::string> GetRemoteConfigText(std::string_view className) override;
    bool IsAdvertisingInitialized() const override;
    bool IsRewardedVideoAvailable() const override;
    bool CanShowInterstitial() const override;
    bool IsBannerAvailable() const override;
    bool IsBannerShowing() const override;
    void ShowBanner() override;
    void HideBanner() override;
    void ShowCrossPromotion() override;
    void HideCrossPromotion() override;
    bool IsCrossPromotionShowing() const override;
    void SendGameStarted(const GameStartedEvent& event) override;
    void SendItemTransaction(const ItemTransactionEvent& event) override;
    void SendCustomEvent(const CustomAnalyticsEvent& event) override;
    bool IsFirstLaunch() const override;
    int GameCount() const override;
    bool AreAdsSwitchedOff() const override;
    std::string TestCohortName() const override;
    void ShowPrivacySettings() override;
    void RequestAppRating() override;
    void DisableAppRating() override;
    void NotifyGameInteractable() override;
    void DebugLog(std::string_view tag, std::string_view text) override;

protected:
    void OnShowRewardedVideo(const std::string& placement, std::function<void(bool)> onComplete) override;
    void OnShowInterstitial(std::function<void()> onClosed) override;
    void OnRequestAppUpdateStatus(std::function<void(const AppUpdateStatus&)> onStatus) override;
    void OnGameFinished(const GameFinishedEvent& event) override;

private:
    // Queries are recorded too, so a test can see what the game asked and in which order.
    void Record(std::string name, std::vector<std::string> arguments = {}) const;
    void Deliver(ScriptedDelivery delivery, std::function<void()> call);

    mutable std::vector<PublisherCall> m_calls;
    std::vector<GameStartedEvent> m_gameStarted;
    std::vector<GameFinishedEvent> m_gameFinished;
    std::vector<ItemTransactionEvent> m_itemTransactions;
    std::vector<CustomAnalyticsEvent> m_customEvents;
    std::map<std::string, std::string, std::less<>> m_remoteTexts;
    std::string m_cohortName;
    ScriptedDelivery m_rewardedDelivery = ScriptedDelivery::Synchronous;
    ScriptedDelivery m_interstitialDelivery = ScriptedDelivery::Synchronous;
    ScriptedDelivery m_appUpdateDelivery = ScriptedDelivery::Synchronous;
    int m_gameCount = 0;
    bool m_isAdvertisingInitialized = false;
    bool m_isRewardedAvailable = false;
    bool m_isRewardedWatched = true;
    bool m_isInterstitialAvailable = false;
    bool m_isBannerAvailable = false;
    bool m_isBannerShowing = false;
    bool m_isCrossPromotionShowing = false;
    bool m_areAdsSwitchedOff = false;
    bool m_isFirstLaunch = false;
    bool m_isTestMode = false;
    bool m_isAppRatingDisabled = false;
};

}  // namespace Platform
