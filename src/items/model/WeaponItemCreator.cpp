/*
 * Chooses the weapon class from the id and initialises the item before handing it over.
 */
#include "src/items/model/WeaponItemCreator.h"

#include "src/items/model/CustomWeaponItem.h"
#include "src/items/model/DefaultWeaponItem.h"

namespace Game::Items::Weapon
{

std::unique_ptr<WeaponItem> WeaponItemCreator::CreateWeapon(std::int32_t weaponID) const
{
    std::unique_ptr<WeaponItem> item;
    // The id is not looked up here: any value but 0, even a negative one, takes the configurable
    // branch.
    if (weaponID == 0)
        item = std::make_unique<DefaultWeaponItem>();
    else
        item = std::make_unique<CustomWeaponItem>(weaponID);
    item->Init();
    return item;
}

}  // namespace Game::Items::Weapon
