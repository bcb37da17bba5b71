/*
 * Finds an ability's icon entry by a scan from the front.
 */
#include "src/items/model/AbilityViewInfoContainer.h"

namespace Game::Items::Ability
{

const AbilityViewInfo* AbilityViewInfoContainer::Find(::Game::Items::Ability::AbilityType type) const
{
    // Iterates by reference because the result points into the vector; it dangles once the vector
    // reallocates.
    for (const AbilityViewInfo& info : abilityViewInfos)
    {
        if (info.abilityType == type)
            return &info;
    }
    return nullptr;
}

}  // namespace Game::Items::Ability
