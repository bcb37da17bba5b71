#pragma once

#include "src/screens/components/AbstractPopup.h"

#include "src/core/numbers/SuperNumber.h"

#include "platform/core/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Game::Ads
{
class GameAdsManager;
}
namespace Game::Inventory
{
class InventoryManager;
}
namespace Game::Offline
{
class OfflineManager;
}
namespace Game::Stats
{
class IItemTransactionReporter;
}
namespace Game::Upgrades
{
class UpgradeManager;
}
namespace UI::Components
{
class ContentSizeFitterRefresher;
class RVButton;
}  // namespace UI::Components

namespace UI::Popups
{

class IRewardBurstEffect;

/// Offers the coins earned while the game was away: collect them, or watch a video for twice as many.
/// Paying restarts the offline clock, so the amount is paid at most once per showing; a video that was
/// not watched pays nothing and leaves the coins on offer.
class WelcomeBackPopup final : public UI::Components::AbstractPopup
{
public:
    static constexpr const char* DoublePlacement = "OfflineDouble";
    static constexpr int BurstCount = 100;
    static constexpr Platform::Vector3 BurstOrigin{0.0f, 3.0f, 0.0f};  // world units, mid-field

    // Set on the template.
    Platform::WeakRef<Platform::UI::Text> coinsEarnedText;
    Platform::WeakRef<Platform::UI::Button> collectButton;
    Platform::WeakRef<UI::Components::RVButton> doubleCollectButton;
    Platform::WeakRef<UI::Components::ContentSizeFitterRefresher> contentSizeFitterRefresher;
    Platform::WeakRef<Platform::UI::Button> backgroundButton;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    /// The amount on offer, read when the popup opened.
    const Game::Utils::SuperNumber& CoinsEarned() const { return coinsEarned; }

    void Collect();
    void Double();
    using AbstractPopup::Close;
    /// Dismissing the popup collects.
    void Close() override { Collect(); }

protected:
    void OnOpening() override;
    void OnOpened() override;
    void OnClosing() override;
    void OnClosed() override;

private:
    void BindButtons(bool bind);
    bool CanPay() const { return !paid && IsVisible() && !IsClosing(); }
    void Award(Game::Utils::SuperNumber amount);
    void OnDoubleVideoEnded(bool watched);
    void SendTransaction(const Game::Utils::SuperNumber& amount);

    // Injected; the scene's services outlive every screen.
    Game::Inventory::InventoryManager* inventoryManager = nullptr;
    Game::Offline::OfflineManager* offlineManager = nullptr;
    Game::Ads::GameAdsManager* gameAdsManager = nullptr;
    Game::Stats::IItemTransactionReporter* analyticsManager = nullptr;
    Game::Upgrades::UpgradeManager* upgradeManager = nullptr;
    IRewardBurstEffect* burstEffectManager = nullptr;  // optional, see IRewardBurstEffect

    Game::Utils::SuperNumber coinsEarned;
    bool paid = false;  // this showing's coins went to the wallet
};

}  // namespace UI::Popups
