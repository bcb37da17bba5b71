#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

namespace Game::CrossPromo
{

/// The cross-promotion gate as the popups reach it: after a popup closes they offer the publisher's
/// cross-promotion overlay again, and the gate decides whether it may show. `CrossPromoManager` serves it.
class ICrossPromoOpener
{
public:
    virtual ~ICrossPromoOpener() = default;
    /// Shows the overlay unless a popup-layer screen or the store is visible, adverts are off for the
    /// player, or the cash-tournament feature is on.
    virtual void TryOpenCrossPromo() = 0;
};
ORB_INTERFACE(ICrossPromoOpener);

}  // namespace Game::CrossPromo
