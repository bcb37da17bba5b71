#pragma once

#include "src/core/data/DataDictionary.h"
#include "src/core/data/IPlayerData.h"
#include "src/core/data/InventoryType.h"
#include "src/core/data/SuperNumberJsonField.h"
#include "src/core/numbers/SuperNumber.h"

namespace Game::Data
{

/// The wallet: one balance per currency; an absent currency reads as zero.
class InventorySuperData final : public DataDictionary<InventoryType, Utils::SuperNumber>, public IPlayerData
{
public:
    /// The four balances every wallet shows, set to zero in this order; other balances are kept.
    void Init()
    {
        Set(InventoryType::Coin, Utils::SuperNumber{});
        Set(InventoryType::Diamond, Utils::SuperNumber{});
        Set(InventoryType::ExtraLife, Utils::SuperNumber{});
        Set(InventoryType::Skipits, Utils::SuperNumber{});
    }
};

}  // namespace Game::Data
