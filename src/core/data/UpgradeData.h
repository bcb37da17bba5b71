#pragma once

#include "src/core/data/DataDictionary.h"
#include "src/core/data/IPlayerData.h"
#include "src/core/data/UpgradeType.h"

#include <cstdint>

namespace Game::Data
{

/// Upgrade levels; an absent type is level 0.
class UpgradeData final : public DataDictionary<UpgradeType, std::int32_t>, public IPlayerData
{
};

}  // namespace Game::Data
