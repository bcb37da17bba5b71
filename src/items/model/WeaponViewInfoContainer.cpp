/*
 * Finds a weapon's icon entry by a linear search.
 */
#include "src/items/model/WeaponViewInfoContainer.h"

namespace Game::Items::Weapon
{

const WeaponViewInfo* WeaponViewInfoContainer::Find(std::int32_t weaponId) const
{
    for (const WeaponViewInfo& info : weaponViewInfos)
    {
        // The pointer refers into the vector, so changing the vector can invalidate it.
        if (info.weaponID == weaponId)
            return &info;
    }
    return nullptr;
}

}  // namespace Game::Items::Weapon
