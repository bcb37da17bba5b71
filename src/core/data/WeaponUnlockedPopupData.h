#pragma once

#include "src/core/data/IPlayerData.h"

#include <cstdint>
#include <vector>

namespace Game::Data
{

/// Weapons whose unlock popup was shown, and whose new-badge was seen.
class WeaponUnlockedPopupData final : public IPlayerData
{
public:
    std::vector<std::int32_t> UnlockedWeaponIDs;
    std::vector<std::int32_t> BadgeSeenWeaponIDs;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("UnlockedWeaponIDs", self.UnlockedWeaponIDs);
        visit("BadgeSeenWeaponIDs", self.BadgeSeenWeaponIDs);
    }
};

}  // namespace Game::Data
