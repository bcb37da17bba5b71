#pragma once

#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"

namespace Platform::UI
{
class RectTransform;
}
namespace Game::Config
{
class RemoteConfigsManager;
}
namespace Game::GameStates
{
class GameStateManager;
}

namespace DozuRor::BannerNoAds
{

/// Keeps the publisher's bottom banner, and the interface strip reserved above it, shown or hidden by game
/// state: with the bottom navigation bar on, the menu and the level-complete screen need the bottom edge,
/// so the banner goes while they show. A screen can take the banner away for as long as it shows
/// (`TemporaryHideBanner` until `ShowBanner`).
///
/// The strip is a separate object (`parentRect`, set by the scene): hiding it must not stop this component.
/// Start-up calls `Init` once; the component does nothing before that.
class BannerNoAdsController final : public Platform::Component, public Kestrane::InjectionFramework::IInjectable
{
public:
    /// Canvas units the strip moves up to make room for the banner.
    static constexpr float BottomBannerHeight = 145.0f;

    Platform::WeakRef<Platform::UI::RectTransform> parentRect;

    ~BannerNoAdsController() override;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    void Init();
    void SetBottomBannerHeight();
    bool ShouldHideBanner() const;
    void ShowBanner();
    void HideBanner();
    /// Hides banner and strip and keeps them hidden in every state until the next ShowBanner.
    void TemporaryHideBanner();
    void UpdateBannerVisibility();

    void Update() override;

    bool IsInitialized() const { return isInitialized; }
    bool IsHiddenTemporary() const { return isHiddenTemporary; }

private:
    void SetStripActive(bool active);

    // Injected; the scene's services outlive this component.
    Game::GameStates::GameStateManager* gameStateManager = nullptr;
    Game::Config::RemoteConfigsManager* remoteConfigsManager = nullptr;

    bool isInitialized = false;  // the publisher's service has reported its start
    bool isHiddenTemporary = false;
    bool isWaitingForPublisher = false;  // a start-up handler is registered with the service
};

}  // namespace DozuRor::BannerNoAds
