#pragma once

#include "src/core/data/DataDictionary.h"
#include "src/core/data/IPlayerData.h"
#include "src/core/data/SkinType.h"

#include <cstdint>

namespace Game::Data
{

/// The selected cannon skin and theme; an absent type is id 0.
class SkinData final : public DataDictionary<SkinType, std::int32_t>, public IPlayerData
{
};

}  // namespace Game::Data
