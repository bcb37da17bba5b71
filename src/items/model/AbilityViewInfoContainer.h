#pragma once

#include "src/items/model/AbilityViewInfo.h"

#include <vector>

namespace Game::Items::Ability
{

/// The icons of every ability; screens find one by ability type.
struct AbilityViewInfoContainer
{
    std::vector<AbilityViewInfo> abilityViewInfos;

    const std::vector<AbilityViewInfo>& Abilities() const { return abilityViewInfos; }
    /// The first entry of that type, or null.
    const AbilityViewInfo* Find(::Game::Items::Ability::AbilityType type) const;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("abilityViewInfos", self.abilityViewInfos);
    }
};

}  // namespace Game::Items::Ability
