#pragma once

#include "src/core/data/AbilityType.h"
#include "src/items/model/ItemUnlockEntry.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Game::Items::Ability
{
class IAbilityController;
}
namespace Game::Items::Weapon::Config
{
class WeaponsConfig;
}

namespace Game::Items
{

/// Which items the player's level has reached and that were not announced yet, by unlock level.
class ItemUnlockOrder final
{
public:
    /// The abilities ordered by their unlock level, then, only while the table's configurable weapons are
    /// on, its available weapons ordered likewise; the whole list by unlock level, ties keeping that order.
    static std::vector<ItemUnlockEntry> Build(std::int32_t playerLevel,
                                              std::span<Ability::IAbilityController* const> abilities,
                                              std::span<const Ability::AbilityType> announcedAbilities,
                                              const Weapon::Config::WeaponsConfig& weapons,
                                              std::span<const std::int32_t> announcedWeaponIds);
};

}  // namespace Game::Items
