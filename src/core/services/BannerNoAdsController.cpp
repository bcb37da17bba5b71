/*
 * Polls the game state every frame and switches the publisher's banner and the strip together when
 * what is showing differs from what the state asks for. Init registers a start-up handler, and
 * until that handler has run the polling changes nothing. TemporaryHideBanner raises a flag that
 * also stops the polling, and ShowBanner lowers it, so whoever hides the banner this way has to
 * call ShowBanner afterwards.
 */
#include "src/core/services/BannerNoAdsController.h"

#include "src/core/config/RemoteConfigsManager.h"
#include "src/core/config/UIConfig.h"
#include "src/core/states/GameState.h"
#include "src/core/states/GameStateManager.h"
#include "src/frameworks/injection/InjectionFields.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/publisher/PublisherService.h"
#include "platform/ui/RectTransform.h"

namespace DozuRor::BannerNoAds
{
namespace
{
Platform::PublisherService& Publisher() { return Platform::Runtime::Current().GetService<Platform::PublisherService>(); }
}  // namespace

// Only a handler still waiting for the service's start is held there; otherwise the service, which may
// already be gone at teardown, is not touched.
BannerNoAdsController::~BannerNoAdsController()
{
    if (!isWaitingForPublisher)
        return;
    if (Platform::Runtime* runtime = Platform::Runtime::TryCurrent())
        if (auto* publisher = runtime->TryGetService<Platform::PublisherService>())
            publisher->RemoveInitFinishedListener(this);
}

void BannerNoAdsController::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(gameStateManager).Inject(remoteConfigsManager);
}

void BannerNoAdsController::Init()
{
    // The game's services exist only once the service has started, so this is normally set at once.
    isWaitingForPublisher = true;
    Publisher().AddInitFinishedListener(this, [this](const Platform::PublisherInitResult&) {
        Publisher().RemoveInitFinishedListener(this);
        // From here the destructor has nothing left to remove and leaves the service alone.
        isWaitingForPublisher = false;
        isInitialized = true;
    });
    SetStripActive(false);
    SetBottomBannerHeight();
}

void BannerNoAdsController::SetBottomBannerHeight()
{
    Platform::UI::RectTransform* strip = parentRect.Get();
    if (strip == nullptr || !Publisher().IsBannerAvailable())
        return;
    // The height is assigned, not added, so repeated calls leave the strip at 145; x stays as it
    // was.
    strip->SetAnchoredPosition({strip->GetAnchoredPosition().x, BottomBannerHeight});
}

bool BannerNoAdsController::ShouldHideBanner() const
{
    // With the navigation bar off, no state hides the banner.
    if (!remoteConfigsManager->UIConfig().UseNavBar)
        return false;
    using Game::GameStates::GameState;
    const GameState state = gameStateManager->GetActiveState();
    return state == GameState::None || state == GameState::Waiting || state == GameState::LevelComplete;
}

void BannerNoAdsController::ShowBanner()
{
    isHiddenTemporary = false;
    SetStripActive(true);
    Platform::PublisherService& publisher = Publisher();
    // The strip is shown even when no banner is available. As long as the service reports none
    // showing, the polling calls this method again each frame, so a banner that arrives later is
    // picked up.
    if (publisher.IsBannerAvailable())
        publisher.ShowBanner();
}

void BannerNoAdsController::HideBanner()
{
    SetStripActive(false);
    Publisher().HideBanner();
}

void BannerNoAdsController::TemporaryHideBanner()
{
    isHiddenTemporary = true;
    HideBanner();
}

void BannerNoAdsController::UpdateBannerVisibility()
{
    if (!isInitialized || isHiddenTemporary)
        return;
    const bool shouldHide = ShouldHideBanner();
    // Asks the service instead of remembering the last call, so a banner that went away by itself
    // is noticed on the next frame.
    const bool isShowing = Publisher().IsBannerShowing();
    if (shouldHide && isShowing)
        HideBanner();
    else if (!shouldHide && !isShowing)
        ShowBanner();
}

void BannerNoAdsController::Update() { UpdateBannerVisibility(); }

void BannerNoAdsController::SetStripActive(bool active)
{
    Platform::UI::RectTransform* strip = parentRect.Get();
    if (strip == nullptr)
        return;
    Platform::SceneObject& object = strip->GetSceneObject();
    // ShowBanner can run every frame while it waits for a banner, so the object is touched only on
    // a real change.
    if (object.IsActiveSelf() != active)
        object.SetActive(active);
}

}  // namespace DozuRor::BannerNoAds
