#pragma once

#include "src/frameworks/injection/IInitializable.h"
#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Component.h"

#include <functional>
#include <string_view>

namespace Kestrane::SignalHub
{
class SignalHub;
}
namespace Game::Config
{
class RemoteConfigsManager;
}
namespace Game::Data
{
class AdsData;
class PlayerDataManager;
}
namespace Game::Inventory
{
class InventoryManager;
}
namespace Game::Levels
{
class ICrossPromoMatch;
}

namespace Game::Ads
{

class AdsConfig;
class IRewardedVideoLoadingPopupOpener;

/// The one door to rewarded videos and interstitials. A Skipits ticket, when the player holds one, is
/// spent instead of a video. Interstitials are held back during a cross-promotion match, for a cooldown
/// after each one (and after each rewarded video, when so configured), and during the grace period of a
/// new install. Finished adverts are announced with FinishRewarded and FinishInterstitial.
///
/// Every continuation a caller hands over runs exactly once, and its exceptions are logged, never passed
/// on. A continuation still pending when this manager is destroyed (the scene ended while an advert was
/// on screen) is dropped: whatever asked for the advert has gone with the scene.
class GameAdsManager final : public Platform::Component,
                             public Kestrane::InjectionFramework::IInitializable,
                             public Kestrane::InjectionFramework::IInjectable
{
public:
    /// Real seconds of grace-period time counted between two saves of AdsData.
    static constexpr float FlushEverySeconds = 10.0f;

    ~GameAdsManager() override;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void Init() override;

    /// The grace period of a new install applies.
    bool SkipInters() const;

    /// `onComplete` receives whether the reward is earned. `placement` names the asking screen's video,
    /// such as "FreeUpgrade".
    void TryShowRewardedVideo(std::function<void(bool)> onComplete, std::string_view placement);
    /// `onComplete` runs at once when no interstitial is shown, otherwise when it closes.
    void TryShowInterstitialVideo(std::function<void()> onComplete);

    /// Counts the cooldown and the grace period on real time.
    void Update() override;

    /// Real seconds left of the interstitial cooldown (0 or less when none runs).
    float InterstitialTimeOut() const { return interstitialTimeOut; }

private:
    void OnInitFinished();
    void OnRewardedVideoEnded(bool isWatched);
    void OnInterstitialClosed();
    void RestartInterstitialTimeOut();
    const AdsConfig& Config() const;

    // Injected; the scene's services and the project's hub outlive this component.
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    Inventory::InventoryManager* inventoryManager = nullptr;
    Config::RemoteConfigsManager* remoteConfigsManager = nullptr;
    Data::PlayerDataManager* playerDataManager = nullptr;
    // Optional: both are served by higher layers. Without a cross-promotion no match is ever active;
    // without the screens a missing video opens no popup (the caller still hears of the failure).
    Levels::ICrossPromoMatch* crossPromoMatch = nullptr;
    IRewardedVideoLoadingPopupOpener* rewardedVideoLoadingPopup = nullptr;

    Data::AdsData* adsData = nullptr;  // the saved record, owned by the player-data store; set by Init
    float interstitialTimeOut = 0.0f;  // real seconds
    float timer = 0.0f;                // real seconds of grace period counted since the last save
    bool isWaitingForPublisher = false;  // a start-up handler is registered with the service
};

}  // namespace Game::Ads
