#pragma once

#include "src/core/data/InventoryType.h"
#include "src/frameworks/injection/InterfaceRegistry.h"

#include "platform/core/Math.h"

namespace UI::Panels
{

/// The reward burst that flies coin or diamond pictures from a point to their counter. It is a look only:
/// the wallet is paid apart. Without one bound the reward reaches the wallet without the flight.
class ICurrencyBurstEffect
{
public:
    virtual ~ICurrencyBurstEffect() = default;
    /// `position` is a world position; `count` pictures fly.
    virtual void CoinsOrDiamondsToInventory(Game::Data::InventoryType type, Platform::Vector3 position, int count) = 0;
};
ORB_INTERFACE(ICurrencyBurstEffect);

}  // namespace UI::Panels
