#pragma once

#include "src/core/data/IPlayerData.h"

#include <cstdint>

namespace Game::Data
{

/// The level to play next, from 1.
class LevelData final : public IPlayerData
{
public:
    std::int32_t Level = 1;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("Level", self.Level);
    }
};

}  // namespace Game::Data
