#pragma once

#include "src/screens/popups/CannonSkinItemPopupProperties.h"
#include "src/screens/popups/PopupWithProperties.h"

#include "platform/core/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Kestrane::SignalHub
{
class SignalHub;
}
namespace Game::Cannon
{
class CannonManager;
}
namespace Game::Inventory
{
class InventoryManager;
}
namespace UI::Components
{
class ContentSizeFitterRefresher;
}

namespace UI::Popups
{

/// The card of a locked cannon skin: its thumbnail and diamond price. Unlock buys and selects the skin
/// when the diamonds cover the price; otherwise the popup closes and the store shows its diamond section.
class CannonItemPopup final : public PopupWithProperties<CannonSkinItemPopupProperties>
{
public:
    // Set on the template.
    Platform::WeakRef<Platform::UI::Button> UnlockButton;
    Platform::WeakRef<Platform::UI::Button> OkButton;
    Platform::WeakRef<Platform::UI::Image> ThumbnailImage;
    Platform::WeakRef<Platform::UI::Text> DiamondAmountText;
    Platform::WeakRef<UI::Components::ContentSizeFitterRefresher> contentSizeFitterRefresher;
    Platform::WeakRef<Platform::UI::Button> backgroundButton;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    /// Once per showing, while the popup is open.
    void Unlock();
    using PopupWithProperties::Close;
    /// The OK handler: plays "Button" and closes.
    void Close() override;

protected:
    void OnOpening() override;
    void OnClosing() override;

private:
    void BindButtons(bool bind);

    // Injected; the scene's services and the project's hub outlive every screen.
    Game::Inventory::InventoryManager* inventoryManager = nullptr;
    Game::Cannon::CannonManager* cannonManager = nullptr;
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
};

}  // namespace UI::Popups
