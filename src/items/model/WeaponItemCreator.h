#pragma once

#include <cstdint>
#include <memory>

namespace Game::Items::Weapon
{

class WeaponItem;

/// Makes the item of a weapon id: the default cannon for 0, a configurable weapon for any other id.
class WeaponItemCreator final
{
public:
    /// Already initialised.
    std::unique_ptr<WeaponItem> CreateWeapon(std::int32_t weaponID) const;
};

}  // namespace Game::Items::Weapon
