#pragma once

#include "src/core/data/UpgradeType.h"

#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/signals/SignalScope.h"

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/WeakRef.h"
#include "platform/tween/Sequence.h"

#include <string_view>

namespace Game::Ads
{
class GameAdsManager;
}

namespace Game::Upgrades
{
class UpgradeManager;
}

namespace Platform::UI
{
class Button;
class Text;
}  // namespace Platform::UI

namespace UI::Components
{
class ContentSizeFitterRefresher;
class RVButton;
}  // namespace UI::Components

namespace UI::Panels
{

/// One coin upgrade on show: its title, current value and price, the button that buys the next level, the
/// video button that takes the free offer when this type is on offer, and the mark of a type at its cap.
/// The three buttons sit in holders (their parent objects) of one row, of which exactly one shows.
///
/// The buy button charges the paid price even while this type is on free offer: the offer is taken only
/// through the video button, which then replaces the buy button whenever a video can be shown.
class UpgradeTypePanel final : public Platform::Component, public Kestrane::InjectionFramework::IInjectable
{
public:
    static constexpr std::string_view FreeUpgradePlacement = "FreeUpgrade";

    // Set on the template.
    Game::Data::UpgradeType Type = Game::Data::UpgradeType::None;
    Platform::WeakRef<Platform::UI::Text> TitleText;
    Platform::WeakRef<Platform::UI::Text> StatusText;
    Platform::WeakRef<Platform::UI::Text> CostText;
    Platform::WeakRef<Platform::UI::Button> UpgradeButton;
    Platform::WeakRef<Components::RVButton> FreeUpgradeButton;
    Platform::WeakRef<Platform::UI::Button> MaxedUpgradeButton;
    Platform::WeakRef<Components::ContentSizeFitterRefresher> ContentRefresher;
    // The buy button's nudge while it can be used: a rotation punch, then a pause, over and over (real time).
    Platform::Vector3 _punchRotation{0.0f, 0.0f, 4.0f};  // Euler degrees
    float _punchDuration = 0.5f;                         // seconds
    int _punchVibrato = 6;
    float _punchInterval = 1.6f;  // seconds between punches

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    void Start() override;
    /// Shown again (its tab chosen, its screen reopened): the offer or the wallet may have changed meanwhile.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Refresh();
    bool IsShaking() const { return shake.IsActive(); }

private:
    void OnUpgradeClicked();
    void OnFreeUpgradeClicked();
    void Shake();
    void StopShake();
    bool IsHolderShown(const Platform::Component& button) const;
    static void ShowHolder(Platform::Component* button, bool shown);

    // Injected; the game scene's services outlive every screen.
    Game::Upgrades::UpgradeManager* upgradeManager = nullptr;
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    Game::Ads::GameAdsManager* adsManager = nullptr;

    Platform::Sequence shake;
    bool started = false;
    Kestrane::SignalHub::SignalScope listeners;  // last, so released first
};

}  // namespace UI::Panels
