/*
 * Pays out offline coins once per showing, either as they are or doubled after a rewarded video.
 * Opening fixes the amount; Collect pays it at once, while Double waits for the video's result and
 * pays from the callback. Both pass CanPay and end in Award, which marks the showing as paid,
 * resets the offline payout, fills the wallet, reports the transaction and closes. The popup stays
 * open while the video runs, so CanPay is checked again when it ends.
 */
#include "src/screens/popups/WelcomeBackPopup.h"

#include "src/screens/popups/IRewardBurstEffect.h"

#include "src/screens/components/ContentSizeFitterRefresher.h"
#include "src/screens/components/RVButton.h"

#include "src/core/config/Constants.h"
#include "src/core/data/InventoryType.h"
#include "src/core/data/UpgradeType.h"
#include "src/core/services/GameAdsManager.h"
#include "src/core/services/ICrossPromoOpener.h"
#include "src/core/services/IItemTransactionReporter.h"
#include "src/core/services/InventoryManager.h"
#include "src/core/services/ItemPlacement.h"
#include "src/core/services/OfflineManager.h"
#include "src/core/services/UpgradeManager.h"
#include "src/frameworks/audio/AudioManager.h"
#include "src/frameworks/injection/InjectionFields.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/os/TextFormat.h"
#include "platform/publisher/AnalyticsEvents.h"
#include "platform/publisher/PublisherService.h"

namespace UI::Popups
{
namespace
{
namespace Audio = Game::Config::Constants::Audio;
using Game::Data::InventoryType;
}  // namespace

void WelcomeBackPopup::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(inventoryManager)
        .Inject(offlineManager)
        .Inject(gameAdsManager)
        .Inject(analyticsManager)
        .Inject(upgradeManager)
        .InjectOptional(burstEffectManager);
    AbstractPopup::DeclareInjections(fields);
}

void WelcomeBackPopup::BindButtons(bool bind)
{
    // The video button is a component wrapping the real button, so it is unwrapped first; a
    // missing wrapper gives null and is skipped in the loop.
    Platform::UI::Button* doubleButton = doubleCollectButton.Get() != nullptr ? doubleCollectButton.Get()->Button() : nullptr;
    const struct
    {
        Platform::UI::Button* Button;
        bool IsDouble;
    } buttons[] = {{collectButton.Get(), false}, {backgroundButton.Get(), false}, {doubleButton, true}};
    for (const auto& entry : buttons)
    {
        if (entry.Button == nullptr)
            continue;
        if (!bind)
            entry.Button->OnClick().RemoveListeners(this);
        else if (entry.IsDouble)
            entry.Button->OnClick().AddListener([this] { Double(); }, this);
        else
            entry.Button->OnClick().AddListener([this] { Collect(); }, this);
    }
}

void WelcomeBackPopup::OnOpening()
{
    // The same popup can be shown again, and a flag left from the last showing would refuse the
    // new payout.
    paid = false;
    BindButtons(true);
    // Read once and kept, so the amount paid is the amount shown even if the manager's figure
    // grows while the popup is open.
    coinsEarned = offlineManager->GetCoinsAvailable();
    if (Platform::UI::Text* text = coinsEarnedText.Get())
        text->SetText(coinsEarned.ToLine("0.?"));
    // Comes after SetText, because the layout has to fit the new text.
    if (UI::Components::ContentSizeFitterRefresher* refresher = contentSizeFitterRefresher.Get())
        refresher->RefreshContentFitters();
    audioManager->PlaySound(Audio::DIALOG_OPEN, 1.0f, false);
}

void WelcomeBackPopup::OnOpened()
{
    // Hidden once the popup is open; OnClosed asks for it again.
    if (Platform::PublisherService* publisher = Platform::Runtime::Current().TryGetService<Platform::PublisherService>())
        publisher->HideCrossPromotion();
}

void WelcomeBackPopup::OnClosing()
{
    BindButtons(false);
    audioManager->PlaySound(Audio::DIALOG_CLOSE, 1.0f, false);
}

void WelcomeBackPopup::OnClosed()
{
    if (crossPromoManager != nullptr)
        crossPromoManager->TryOpenCrossPromo();
}

void WelcomeBackPopup::Collect()
{
    if (!CanPay())
        return;
    Award(coinsEarned);
    audioManager->PlaySound(Audio::POWER_UP_ACTIVATE_COIN, 1.0f, false);
}

void WelcomeBackPopup::Double()
{
    if (!CanPay())
        return;
    // Weakly held: the video may end after the popup is gone.
    Platform::WeakRef<WelcomeBackPopup> self(this);
    // Nothing is paid or marked here, so Collect still works until the result arrives.
    gameAdsManager->TryShowRewardedVideo(
        [self](bool watched) {
            if (WelcomeBackPopup* popup = self.Get())
                popup->OnDoubleVideoEnded(watched);
        },
        DoublePlacement);
}

void WelcomeBackPopup::OnDoubleVideoEnded(bool watched)
{
    if (!watched)
    {
        // The payout is not reset on this path, so the offline coins are not used up.
        Platform::Log::Error("Something went wrong with the RV, bailing!");
        UI_Close();
        return;
    }
    // Collected meanwhile (a tap while the video played): the coins were paid once already.
    if (!CanPay())
        return;
    // With 50 coins on offer, this pays 100.
    Award(coinsEarned * 2);
    audioManager->PlaySound(Audio::POWER_UP_ACTIVATE_COIN, 1.0f, false);
}

void WelcomeBackPopup::Award(Game::Utils::SuperNumber amount)
{
    // Set before any other call, so that a Collect or Double reached from one of them is turned
    // away by CanPay.
    paid = true;
    offlineManager->ResetPayout(true);
    inventoryManager->Add(InventoryType::Coin, amount, Game::Inventory::ItemPlacement::offline);
    // Must follow Add, since the report includes the wallet balance, which should already contain
    // this payout.
    SendTransaction(amount);
    if (burstEffectManager != nullptr)
        burstEffectManager->DoBurstEffect(BurstOrigin, BurstCount, InventoryType::Coin);
    UI_Close();
}

void WelcomeBackPopup::SendTransaction(const Game::Utils::SuperNumber& amount)
{
    // Each upgrade level adds ten points to a base of 100: level 0 is reported as "100_percent",
    // level 3 as "130_percent". This only labels the report; the amount is not scaled by it.
    const int percent = upgradeManager->GetUpgradeLevel(Game::Data::UpgradeType::OfflineCoinMultiplier) * 10 + 100;
    const Platform::AnalyticsProperties context{
        {.Key = "offline_earnings_percent", .Value = Platform::TextFormat::Format("{0}_percent", {percent})}};
    analyticsManager->SendItemTransaction(Platform::TransactionType::In, amount, inventoryManager->Get(InventoryType::Coin),
                                          Platform::ItemType::SoftCurrency, InventoryType::Coin, Game::Inventory::ItemPlacement::offline,
                                          Game::Stats::IItemTransactionReporter::Currency::Coins, &context);
}

}  // namespace UI::Popups
