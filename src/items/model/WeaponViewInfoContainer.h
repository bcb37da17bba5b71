#pragma once

#include "src/items/model/WeaponViewInfo.h"

#include <cstdint>
#include <vector>

namespace Game::Items::Weapon
{

/// The icons of every weapon; screens find one by weapon id.
struct WeaponViewInfoContainer
{
    std::vector<WeaponViewInfo> weaponViewInfos;

    const std::vector<WeaponViewInfo>& Weapons() const { return weaponViewInfos; }
    /// The first entry with that id, or null.
    const WeaponViewInfo* Find(std::int32_t weaponId) const;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("weaponViewInfos", self.weaponViewInfos);
    }
};

}  // namespace Game::Items::Weapon
