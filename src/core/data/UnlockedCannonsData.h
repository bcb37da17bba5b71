#pragma once

#include "src/core/data/IPlayerData.h"

#include <cstdint>
#include <vector>

namespace Game::Data
{

/// Cannon skins the player owns, and those whose new-badge was seen; the default skin 0 from the start.
class UnlockedCannonsData final : public IPlayerData
{
public:
    std::vector<std::int32_t> UnlockedCannonIds{0};
    std::vector<std::int32_t> BadgeSeenCannonIds{0};

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("UnlockedCannonIds", self.UnlockedCannonIds);
        visit("BadgeSeenCannonIds", self.BadgeSeenCannonIds);
    }
};

}  // namespace Game::Data
