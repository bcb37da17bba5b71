#pragma once

#include "src/core/data/IPlayerData.h"
#include "src/core/data/AbilityType.h"

#include <vector>

namespace Game::Data
{

/// Abilities whose unlock popup was shown, and whose new-badge was seen.
class AbilityUnlockedPopupData final : public IPlayerData
{
public:
    std::vector<Items::Ability::AbilityType> UnlockedAbilityTypes;
    std::vector<Items::Ability::AbilityType> BadgeSeenAbilityTypes;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("UnlockedAbilityTypes", self.UnlockedAbilityTypes);
        visit("BadgeSeenAbilityTypes", self.BadgeSeenAbilityTypes);
    }
};

}  // namespace Game::Data
