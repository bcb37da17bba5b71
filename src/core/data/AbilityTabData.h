#pragma once

#include "src/core/data/IPlayerData.h"
#include "src/core/data/AbilityType.h"

#include <cstdint>
#include <vector>

namespace Game::Data
{

/// Items whose toggle the player has selected in the item tabs.
class AbilityTabData final : public IPlayerData
{
public:
    std::vector<Items::Ability::AbilityType> SelectedAbilityTypes;
    std::vector<std::int32_t> SelectedWeaponIDs;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("SelectedAbilityTypes", self.SelectedAbilityTypes);
        visit("SelectedWeaponIDs", self.SelectedWeaponIDs);
    }
};

}  // namespace Game::Data
