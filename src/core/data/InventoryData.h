#pragma once

#include "src/core/data/DataDictionary.h"
#include "src/core/data/IPlayerData.h"
#include "src/core/data/InventoryType.h"

#include <cstdint>

namespace Game::Data
{

/// The wallet of versions before SuperNumber balances; read by the migrations only.
class InventoryData final : public DataDictionary<InventoryType, std::int64_t>, public IPlayerData
{
};

}  // namespace Game::Data
