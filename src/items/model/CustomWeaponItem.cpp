/*
 * Connects a saved weapon id to its table entry: Config() stays null until Init() has run and
 * found a match.
 */
#include "src/items/model/CustomWeaponItem.h"

#include "src/core/config/RemoteConfigs.h"
#include "src/core/config/weapons/WeaponsConfig.h"

namespace Game::Items::Weapon
{

CustomWeaponItem::CustomWeaponItem(std::int32_t weaponId) : WeaponItem(weaponId) {}

void CustomWeaponItem::Init()
{
    using DeliveredTable = ::Game::Items::Weapon::Config::WeaponsConfig;
    config = ::Game::Config::RemoteConfigs::GetItemOrDefault<DeliveredTable>().FindWeaponConfig(WeaponID());
}

// The copy shares the cached table entry, so it needs no second lookup.
std::unique_ptr<IItem> CustomWeaponItem::Clone() const { return std::unique_ptr<IItem>(new CustomWeaponItem(*this)); }

}  // namespace Game::Items::Weapon
