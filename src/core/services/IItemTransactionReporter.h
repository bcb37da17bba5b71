#pragma once

#include "src/core/data/InventoryType.h"
#include "src/core/services/ItemPlacement.h"

#include "src/frameworks/injection/InterfaceRegistry.h"

#include "platform/publisher/AnalyticsEvents.h"

namespace Game::Utils
{
class SuperNumber;
}

namespace Game::Stats
{

/// The analytics manager's item-transaction event, as the wallet reports currency changes. Declared on its
/// own so that the wallet, bound before the analytics manager, depends on this one operation only.
class IItemTransactionReporter
{
public:
    /// The currency names of the item-transaction event; the analytics manager inherits them as its own.
    enum class Currency : int
    {
        Coins = 0,
        Diamonds = 1,
        ExtraLife = 2,
    };

    virtual ~IItemTransactionReporter() = default;

    /// `amount` is the change as requested (signed, not clamped) and `balance` the balance after it;
    /// `eventContextProperties` may be null (the wallet sends none).
    virtual void SendItemTransaction(Platform::TransactionType transactionType, const Utils::SuperNumber& amount,
                                     const Utils::SuperNumber& balance, Platform::ItemType itemType,
                                     Data::InventoryType itemName, Inventory::ItemPlacement placement, Currency currency,
                                     const Platform::AnalyticsProperties* eventContextProperties) = 0;
};
ORB_INTERFACE(IItemTransactionReporter);

}  // namespace Game::Stats
