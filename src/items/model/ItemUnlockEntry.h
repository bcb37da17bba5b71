#pragma once

#include "src/items/model/ItemType.h"

#include <cstdint>

namespace Game::Items
{

/// One item the player's level has reached and that was not announced yet.
struct ItemUnlockEntry
{
    std::int32_t UnlockLevel = 0;
    ItemType Type = ItemType::None;
    std::int32_t SubType = 0;  // the ability type for an Accessory, the weapon id for a Weapon

    bool operator==(const ItemUnlockEntry&) const = default;
};

}  // namespace Game::Items
