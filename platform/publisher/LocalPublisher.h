#pragma once

#include "platform/publisher/AnalyticsStorage.h"
#include "platform/publisher/PublisherOverlayKind.h"
#include "platform/publisher/PublisherService.h"
#include "platform/publisher/SimulatedAdOutcome.h"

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
    SimulatedAdOutcome AdOutcome = SimulatedAdOutcome::Complete;
    /// Windowed runs: adverts and prompts stay over the game until the player closes them. Headless runs
    /// have no one to close them: an advert ends by itself when its time is up and prompts are only logged.
    bool InteractiveOverlays = false;
    // The simulated advert layer, in real seconds, so adverts also run while play is paused.
    double AdvertisingStartSeconds = 1.0;  // after start-up, until videos, interstitials and the banner load
    double RewardedVideoSeconds = 2.0;     // how long a video plays before it counts as watched
    double RewardedReloadSeconds = 1.0;    // until the next video has loaded
    double InterstitialSeconds = 1.0;      // until an interstitial may close (headless: closes)
};

/// The publisher stand-in of real runs, windowed and headless. It fires the initialisation-finished event
/// one frame after `Start`, reads remote configuration from files, simulates adverts (each logged with its
/// placement at debug level) and appends analytics to the log.
///
/// A shown advert is an overlay with a countdown on real time (the host draws it and routes the close
/// button to `CloseOverlay`). A rewarded video counts as watched once its countdown has run out; closed
/// earlier, it does not. An interstitial can be closed once its countdown has run out. Headless, an advert
/// closes by itself at the end of its countdown. `AdOutcome` makes every show fail, or keeps adverts from
/// ever loading. With adverts switched off for the player, interstitials and the banner are never
/// available; rewarded videos still are, since the player asks for those.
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

    bool IsBannerAvailable() const override;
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

    // The overlay over the game, for the host that draws it and takes its close button.
    PublisherOverlayKind OverlayKind() const { return m_overlay; }
    bool IsOverlayShowing() const { return m_overlay != PublisherOverlayKind::None; }
    /// The placement of the rewarded video on show; empty otherwise.
    const std::string& OverlayPlacement() const { return m_overlayPlacement; }
    /// Real seconds left of the advert's countdown; 0 once it has run out, and for prompts.
    double OverlaySecondsLeft() const;
    /// Prompts and rewarded videos at any time (a video closed early is not watched); interstitials once
    /// their countdown has run out.
    bool CanCloseOverlay() const;
    /// The close button. An advert reports its end on the next frame; a prompt is gone at once.
    void CloseOverlay();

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
    bool IsAdvertOver() const;
    void BeginOverlay(PublisherOverlayKind kind, std::string placement, double seconds);
    void EndOverlay();
    /// Puts a prompt up in windowed runs; false when the run has no window or something else is showing.
    bool TryShowPrompt(PublisherOverlayKind kind);

    LocalPublisherOptions m_options;
    AnalyticsLog& m_analyticsLog;
    AnalyticsStorage m_storage;
    bool m_hasStarted = false;
    bool m_isAdvertisingInitialized = false;
    bool m_isRewardedLoaded = false;
    bool m_isBannerRequested = false;
    bool m_isCrossPromotionShowing = false;
    bool m_isAppRatingDisabled = false;
    bool m_hasShownAppRating = false;
    PublisherOverlayKind m_overlay = PublisherOverlayKind::None;
    std::string m_overlayPlacement;
    double m_overlayEndsAt = 0.0;  // real seconds since start-up
    bool m_isOverlayCloseRequested = false;
};

}  // namespace Platform
