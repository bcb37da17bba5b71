#pragma once

#include "src/core/config/RemoteConfigs.h"

#include <cstdint>

namespace Game::Inventory
{

/// Size of the shop's free diamond pack. Keys are the field names.
class DiamondsPacksConfig final : public Config::RemoteConfigs
{
public:
    std::int32_t FreePackAmount = 50;  // diamonds for one free-diamonds rewarded video

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("FreePackAmount", self.FreePackAmount);
    }
};

}  // namespace Game::Inventory
