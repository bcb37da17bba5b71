#pragma once

#include "src/core/data/DataDictionary.h"
#include "src/core/data/IPlayerData.h"
#include "src/core/data/StatType.h"

#include <cstdint>

namespace Game::Data
{

/// Play statistics; an absent statistic is 0.
class StatData final : public DataDictionary<StatType, std::int64_t>, public IPlayerData
{
};

}  // namespace Game::Data
