#pragma once

#include "src/core/data/AbilityType.h"

#include <memory>

namespace Game::Items::Ability
{

class AbilityItem;

/// Makes the item class of an ability type.
class AbilityItemCreator final
{
public:
    /// A new item of the type's class, already initialised. Throws std::out_of_range for a type outside
    /// the four abilities (no caller passes one).
    std::unique_ptr<AbilityItem> CreateAbility(AbilityType abilityType) const;
};

}  // namespace Game::Items::Ability
