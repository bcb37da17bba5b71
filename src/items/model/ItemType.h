#pragma once

namespace Game::Items
{

/// Saved and passed as these integers: the numbers never change. Only Weapon and Accessory occur; every
/// ability item is an Accessory.
enum class ItemType : int
{
    None = 0,
    Weapon = 1,
    AttackPet = 2,
    Accessory = 3,
    Wheels = 4,
    DefencePet = 5,
    Shield = 6,
};

}  // namespace Game::Items
