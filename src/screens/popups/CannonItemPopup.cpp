/*
 * Sells one locked cannon skin for diamonds. Opening binds the buttons and fills the card from the
 * properties record, and closing unbinds them again. Unlocking ends in one of three ways: an owned
 * skin just closes the popup, enough diamonds pay for the skin and close it, and too few close it
 * and send the player to the store.
 */
#include "src/screens/popups/CannonItemPopup.h"

#include "src/screens/components/ContentSizeFitterRefresher.h"

#include "src/playfield/cannon/CannonManager.h"

#include "src/core/config/Constants.h"
#include "src/core/data/InventoryType.h"
#include "src/core/services/InventoryManager.h"
#include "src/core/services/ItemPlacement.h"
#include "src/frameworks/audio/AudioManager.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/ScreenSignals.h"

#include <optional>

namespace UI::Popups
{
namespace
{
namespace Audio = Game::Config::Constants::Audio;

// The store's tab enumeration belongs to the store screen; its numbers are fixed (Shop 3, and the shop's
// Diamonds section 4), so the popup can name them without seeing the definitions.
constexpr auto ShopTab = static_cast<Game::StorePanelTabType>(3);
constexpr auto DiamondsSection = static_cast<Game::ShopSection>(4);
}  // namespace

void CannonItemPopup::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(inventoryManager).Inject(cannonManager).Inject(signalHub);
    PopupWithProperties::DeclareInjections(fields);
}

// The popup itself is the listeners' owner key, so unbinding needs no handler and removes what was
// bound under `this`. Each opening must be paired with an unbind, or the next showing would add a
// second handler and one tap would run twice.
void CannonItemPopup::BindButtons(bool bind)
{
    const auto bindTo = [this, bind](const Platform::WeakRef<Platform::UI::Button>& button, auto handler) {
        Platform::UI::Button* target = button.Get();
        if (target == nullptr)
            return;
        if (bind)
            target->OnClick().AddListener(handler, this);
        else
            target->OnClick().RemoveListeners(this);
    };
    bindTo(UnlockButton, [this] { Unlock(); });
    bindTo(OkButton, [this] { Close(); });
    bindTo(backgroundButton, [this] { Close(); });
}

void CannonItemPopup::OnOpening()
{
    BindButtons(true);
    if (const CannonSkinItemPopupProperties* properties = PopupProperties())
    {
        if (Platform::UI::Text* amount = DiamondAmountText.Get())
            amount->SetText(properties->CannonMeta.DiamondPrice.ToLine("0.?"));
        if (Platform::UI::Image* thumbnail = ThumbnailImage.Get())
            thumbnail->SetPicture(properties->CannonMeta.Thumbnail);
    }
    // Runs after the price is written, so the layout is fitted to the new text and not to the
    // previous showing's.
    if (UI::Components::ContentSizeFitterRefresher* refresher = contentSizeFitterRefresher.Get())
        refresher->RefreshContentFitters();
    audioManager->PlaySound(Audio::DIALOG_OPEN, 1.0f, false);
}

void CannonItemPopup::OnClosing()
{
    BindButtons(false);
    audioManager->PlaySound(Audio::DIALOG_CLOSE, 1.0f, false);
}

void CannonItemPopup::Unlock()
{
    const CannonSkinItemPopupProperties* properties = PopupProperties();
    // A second tap while the popup closes must not take the price twice.
    if (properties == nullptr || !IsVisible() || IsClosing())
        return;
    const Game::Cannon::CannonMeta& meta = properties->CannonMeta;
    if (cannonManager->IsCannonUnlocked(meta.Id))
    {
        // Already the player's: nothing to sell.
        Close();
        return;
    }
    // Having exactly the price is enough: 50 diamonds against a price of 50 buys the skin and
    // leaves 0.
    if (inventoryManager->Get(Game::Data::InventoryType::Diamond) >= meta.DiamondPrice)
    {
        inventoryManager->Add(Game::Data::InventoryType::Diamond, -meta.DiamondPrice, Game::Inventory::ItemPlacement::buy_cannon);
        cannonManager->UnlockCannon(meta.Id);
        audioManager->PlaySound(Audio::UNLOCK, 1.0f, false);
        // UI_Close rather than Close, which would play the button sound on top of the unlock
        // sound.
        UI_Close();
        return;
    }
    audioManager->PlaySound(Audio::BUTTON, 1.0f, false);
    UI_Close();
    // Sent once the popup has been told to close, so the store does not change tabs while the
    // offer is still fully open.
    signalHub->Get<Game::Signals::ChangeStoreTabSignal>().Dispatch(ShopTab, std::optional<Game::ShopSection>(DiamondsSection));
}

void CannonItemPopup::Close()
{
    if (!IsVisible() || IsClosing())
        return;
    audioManager->PlaySound(Audio::BUTTON, 1.0f, false);
    UI_Close();
}

}  // namespace UI::Popups
