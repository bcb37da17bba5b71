#pragma once

#include "platform/publisher/AnalyticsStorage.h"
#include "platform/publisher/PublisherService.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace Platform
{

class AnalyticsLog;

struct LocalPublisherOptions
{
    std::filesystem::path DataFolder;          // publisher.json (launch and game counts)
    std::filesystem::path RemoteConfigFolder;  // <Class>.json per remote-configuration record
    bool AdsSwitchedOff = false;
    bool IsTestMode = false;
    std::string TestCohortName = "default";
    // The simulated advert layer, in real seconds, so adverts also run while play is paused.
    double AdvertisingStartSeconds = 1.0;  // after start-up, until videos, interstitials and the banner load
    double RewardedVideoSeconds = 2.0;     // a video always plays to its end
    double RewardedReloadSeconds = 1.0;    // until the next video has loaded
    double InterstitialSeconds = 1.0;      // until an interstitial closes
};

/// The publisher stand-in of real runs, windowed and headless. It fires the initialisation-finished event
/// one frame after `Start`, reads remote configuration from files, simulates adverts that are always
/// watched to the end (each logged with its placement at debug level) and appends analytics to the log.
/// With adverts switched off for the player, interstitials and the banner are never available; rewarded
/// videos still are, since the player asks for those.
class LocalPublisher final : public PublisherService
{
public:
    static constexpr std::uintmax_t MaxRemoteConfigBytes = 1024 * 1024;

    /// The log must outlive the publisher.
    LocalPublisher(LocalPublisherOptions options, AnalyticsLog& analyticsLog);
    ~LocalPublisher() override;

    /// Counts the launch and begins start-up; once per run.
    void Start();

    std::optional<std::string> GetRemoteConfigText(std::string_view className) override;

    bool IsAdvertisingInitialized() const override { return m_isAdvertisingInitialized; }
    bool IsRewardedVideoAvailable() const override { return m_isAdvertisingInitialized && m_isRewardedLoaded; }
    bool CanShowInterstitial() const override;

    bool IsBannerAvailable() const override { return m_isAdvertisingInitialized && !m_options.AdsSwitchedOff; }
    bool IsBannerShowing() const override { return m_isBannerRequested && IsBannerAvailable(); }
    void ShowBanner() override { m_isBannerRequested = true; }
    void HideBanner() override { m_isBannerRequested = false; }

    void ShowCrossPromotion() override;
    void HideCrossPromotion() override;
    bool IsCrossPromotionShowing() const override { return m_isCrossPromotionShowing; }

    void SendGameStarted(const GameStartedEvent& event) override;
    void SendItemTransaction(const ItemTransactionEvent& event) override;
    void SendCustomEvent(const CustomAnalyticsEvent& event) override;

    bool IsFirstLaunch() const override { return m_storage.IsFirstLaunch(); }
    int GameCount() const override { return m_storage.GameCount(); }
    bool AreAdsSwitchedOff() const override { return m_options.AdsSwitchedOff; }
    std::string TestCohortName() const override { return m_options.TestCohortName; }

    void ShowPrivacySettings() override;
    void RequestAppRating() override;
    void DisableAppRating() override { m_isAppRatingDisabled = true; }
    void NotifyGameInteractable() override;

protected:
    void OnShowRewardedVideo(const std::string& placement, std::function<void(bool)> onComplete) override;
    void OnShowInterstitial(std::function<void()> onClosed) override;
    void OnRequestAppUpdateStatus(std::function<void(const AppUpdateStatus&)> onStatus) override;
    void OnGameFinished(const GameFinishedEvent& event) override;

private:
    // Member routines run on the base's runner, which stops them before this object is gone.
    Routine StartUp();
    Routine PlayRewardedVideo(std::function<void(bool)> onComplete);
    Routine PlayInterstitial(std::function<void()> onClosed);

    LocalPublisherOptions m_options;
    AnalyticsLog& m_analyticsLog;
    AnalyticsStorage m_storage;
    bool m_hasStarted = false;
    bool m_isAdvertisingInitialized = false;
    bool m_isRewardedLoaded = false;
    bool m_isRewardedPlaying = false;
    bool m_isInterstitialShowing = false;
    bool m_isBannerRequested = false;
    bool m_isCrossPromotionShowing = false;
    bool m_isAppRatingDisabled = false;
};

}  // namespace Platform
