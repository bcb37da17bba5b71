#pragma once

#include "src/core/data/DataDictionary.h"

#include <cstdint>

namespace Game::Data
{

/// Levels started per skin id.
class SkinPlayCountDictionary final : public DataDictionary<std::int32_t, std::int32_t>
{
};

}  // namespace Game::Data
