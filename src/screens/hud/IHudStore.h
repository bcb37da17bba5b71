#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"
#include "src/frameworks/signals/catalogue/SignalPayloads.h"

namespace UI::Panels
{

/// The store and the menu's store buttons as a tapped currency counter reaches them. The store screen and
/// the HUD buttons panel are built apart from the counters, so whoever wires the screens serves this
/// (a thin layer over the screen frame). With none bound a tap does nothing, as when the menu is hidden.
class IHudStore
{
public:
    virtual ~IHudStore() = default;
    /// The menu's HUD buttons panel is visible: a tap opens the shop only from the menu, never in play.
    virtual bool IsHudButtonsPanelVisible() const = 0;
    virtual bool IsStoreVisible() const = 0;
    /// The open store switches to its Shop tab and scrolls to the section.
    virtual void ShowShopSection(Game::ShopSection section) = 0;
    /// Opens the store on its Shop tab at the section.
    virtual void OpenStoreAtShop(Game::ShopSection section) = 0;
};
ORB_INTERFACE(IHudStore);

}  // namespace UI::Panels
