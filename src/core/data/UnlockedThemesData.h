#pragma once

#include "src/core/data/IPlayerData.h"

#include <cstdint>
#include <vector>

namespace Game::Data
{

/// Themes the player owns, whose unlock popup was shown, and whose new-badge was seen; theme 0 from the start.
class UnlockedThemesData final : public IPlayerData
{
public:
    std::vector<std::int32_t> UnlockedThemeIds{0};
    std::vector<std::int32_t> UnlockedPopupShownIds{0};
    std::vector<std::int32_t> BadgeSeenThemeIds{0};

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("UnlockedThemeIds", self.UnlockedThemeIds);
        visit("UnlockedPopupShownIds", self.UnlockedPopupShownIds);
        visit("BadgeSeenThemeIds", self.BadgeSeenThemeIds);
    }
};

}  // namespace Game::Data
