/*
 * Decides for each advert request whether to spend a ticket, show an advert or answer at once, and
 * keeps the two timers that hold interstitials back. A shown advert answers from the publisher's
 * callback: first the caller's continuation runs, then the manager's own end handler, which
 * dispatches the signal and can restart the cooldown. Update runs the cooldown down and adds
 * grace-period time to the saved AdsData. Init has to come first, because it fetches that record
 * and starts the first cooldown.
 */
#include "src/core/services/GameAdsManager.h"

#include "src/core/config/RemoteConfigsManager.h"
#include "src/core/data/AdsData.h"
#include "src/core/data/InventoryType.h"
#include "src/core/data/PlayerDataManager.h"
#include "src/core/levels/ICrossPromoMatch.h"
#include "src/core/numbers/SuperNumber.h"
#include "src/core/services/AdsConfig.h"
#include "src/core/services/IRewardedVideoLoadingPopupOpener.h"
#include "src/core/services/InventoryManager.h"
#include "src/core/services/ItemPlacement.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/AdSignals.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/WeakRef.h"
#include "platform/publisher/PublisherService.h"

#include <exception>
#include <string>
#include <utility>

namespace Game::Ads
{
namespace
{
void LogContinuationError(const char* message)
{
    Platform::Log::Error(std::string("[GameAdsManager] An advert continuation raised: ") + message);
}

// The caller's continuation must never break the advert's own bookkeeping, nor reach the publisher.
template <class... Args>
void Guarded(const std::function<void(Args...)>& callback, Args... args)
{
    // Calling an empty std::function would throw, so a caller that wants no answer may pass one.
    if (!callback)
        return;
    try
    {
        callback(args...);
    }
    catch (const std::exception& e)
    {
        LogContinuationError(e.what());
    }
    catch (...)
    {
        LogContinuationError("unknown exception");
    }
}

Platform::PublisherService& Publisher() { return Platform::Runtime::Current().GetService<Platform::PublisherService>(); }
}  // namespace

// Only a handler still waiting for the service's start is held there; otherwise the service, which may
// already be gone at teardown, is not touched.
GameAdsManager::~GameAdsManager()
{
    if (!isWaitingForPublisher)
        return;
    if (Platform::Runtime* runtime = Platform::Runtime::TryCurrent())
        if (auto* publisher = runtime->TryGetService<Platform::PublisherService>())
            publisher->RemoveInitFinishedListener(this);
}

void GameAdsManager::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(signalHub)
        .Inject(inventoryManager)
        .Inject(remoteConfigsManager)
        .Inject(playerDataManager)
        .InjectOptional(crossPromoMatch)
        .InjectOptional(rewardedVideoLoadingPopup);
}

void GameAdsManager::Init()
{
    adsData = &playerDataManager->Get<Data::AdsData>();
    // The service has started before any game service exists, so this normally runs during the call.
    isWaitingForPublisher = true;
    Publisher().AddInitFinishedListener(this, [this](const Platform::PublisherInitResult&) { OnInitFinished(); });
}

void GameAdsManager::OnInitFinished()
{
    Publisher().RemoveInitFinishedListener(this);
    isWaitingForPublisher = false;
    // The cooldown also runs from start-up, so the first interstitial has to wait a full interval
    // too.
    RestartInterstitialTimeOut();
}

const AdsConfig& GameAdsManager::Config() const { return remoteConfigsManager->AdsConfig(); }

bool GameAdsManager::SkipInters() const
{
    // Before Init there is no record, and that counts as no grace period.
    return adsData != nullptr && !adsData->IsInterGradePeriodOver && Config().enable_interstitial_grace_period;
}

// The setting is read at each restart, so a changed value applies from the next cooldown and not
// to the one already running.
void GameAdsManager::RestartInterstitialTimeOut() { interstitialTimeOut = static_cast<float>(Config().interstitial_timeout); }

void GameAdsManager::TryShowRewardedVideo(std::function<void(bool)> onComplete, std::string_view placement)
{
    if (inventoryManager->Get(Data::InventoryType::Skipits) > 0.0)
    {
        // The ticket is taken before the continuation hears of the reward. No advert ran, so this
        // path does not dispatch FinishRewarded.
        inventoryManager->Add(Data::InventoryType::Skipits, -Utils::SuperNumber::ConvertToSuperNumber(1.0),
                              Inventory::ItemPlacement::skipits_used);
        Guarded(onComplete, true);
        if (Config().need_set_interstital_time_out_after_rewarded)
            RestartInterstitialTimeOut();
        return;
    }
    Platform::PublisherService& publisher = Publisher();
    if (publisher.IsRewardedVideoAvailable())
    {
        // The publisher may hold this callback longer than the manager lives, so it captures a
        // weak reference instead of a bare pointer.
        publisher.ShowRewardedVideo(placement, [self = Platform::WeakRef<GameAdsManager>(this),
                                                onComplete = std::move(onComplete)](bool isWatched) {
            if (self.Get() == nullptr)
                return;
            Guarded(onComplete, isWatched);
            // Looked up a second time because the continuation may itself have destroyed the
            // manager, for instance by leaving the scene.
            if (GameAdsManager* manager = self.Get())
                manager->OnRewardedVideoEnded(isWatched);
        });
        return;
    }
    if (rewardedVideoLoadingPopup != nullptr)
        rewardedVideoLoadingPopup->OpenRewardedVideoLoadingPopup();
    Guarded(onComplete, false);
}

void GameAdsManager::OnRewardedVideoEnded(bool isWatched)
{
    // A video that was not watched to its reward sends no signal and leaves the cooldown as it
    // was.
    if (!isWatched)
        return;
    signalHub->Get<Signals::FinishRewarded>().Dispatch();
    if (Config().need_set_interstital_time_out_after_rewarded)
        RestartInterstitialTimeOut();
}

void GameAdsManager::TryShowInterstitialVideo(std::function<void()> onComplete)
{
    // A request held back here is answered at once and not queued: with 0.4 seconds of cooldown
    // left, the caller simply goes on without an advert.
    if ((crossPromoMatch != nullptr && crossPromoMatch->IsActive()) || interstitialTimeOut > 0.0f || SkipInters())
    {
        Guarded(onComplete);
        return;
    }
    Platform::PublisherService& publisher = Publisher();
    if (!publisher.CanShowInterstitial())
    {
        Guarded(onComplete);
        return;
    }
    publisher.ShowInterstitial([self = Platform::WeakRef<GameAdsManager>(this), onComplete = std::move(onComplete)] {
        if (self.Get() == nullptr)
            return;
        Guarded(onComplete);
        if (GameAdsManager* manager = self.Get())
            manager->OnInterstitialClosed();
    });
}

void GameAdsManager::OnInterstitialClosed()
{
    signalHub->Get<Signals::FinishInterstitial>().Dispatch();
    // The cooldown counts from the closing of the advert, so time spent watching does not use it
    // up.
    RestartInterstitialTimeOut();
}

void GameAdsManager::Update()
{
    // Real time: the cooldown and the grace period run on through pauses and menus alike.
    const float deltaTime = Platform::Runtime::Current().GetClock().UnscaledDeltaTime();
    // The last step may overshoot: 0.01 seconds left and a frame of 0.016 give -0.006, which
    // counts as run out and is not lowered further.
    if (interstitialTimeOut > 0.0f)
        interstitialTimeOut -= deltaTime;
    // Once the grace period is over or switched off, nothing more is counted or saved.
    if (adsData == nullptr || adsData->IsInterGradePeriodOver || !Config().enable_interstitial_grace_period)
        return;
    timer += deltaTime;
    if (timer < FlushEverySeconds)
        return;
    // Time is added in batches to avoid saving every frame; what has gathered since the last batch
    // is lost if the game ends. With a grace period of 25 seconds, the total passes about 10, 20
    // and 30, so it ends at the third batch.
    adsData->TimeWithoutInters += timer;
    if (adsData->TimeWithoutInters >= static_cast<float>(Config().interstitial_grace_period_in_sec))
        adsData->IsInterGradePeriodOver = true;
    // Saved after both fields are updated, so the total and the flag it decides are stored
    // together.
    playerDataManager->Save<Data::AdsData>();
    timer = 0.0f;
}

}  // namespace Game::Ads
