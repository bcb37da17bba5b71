/*
 * Builds the weapon with id 0 together with its own table entry, so Config() is never null and
 * needs no lookup.
 */
#include "src/items/model/DefaultWeaponItem.h"

#include "src/core/config/weapons/WeaponCategory.h"

namespace Game::Items::Weapon
{

DefaultWeaponItem::DefaultWeaponItem() : WeaponItem(0)
{
    ownConfig.Id = 0;
    ownConfig.Category = ::Game::Items::Weapon::Config::WeaponCategory::Default;
    ownConfig.Tiers.clear();
    ownConfig.ImprovementsLevelUnlock.clear();
}

// The copy's Config() points at its own ownConfig.
std::unique_ptr<IItem> DefaultWeaponItem::Clone() const { return std::unique_ptr<IItem>(new DefaultWeaponItem(*this)); }

}  // namespace Game::Items::Weapon
