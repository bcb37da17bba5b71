/*
 * Builds the list of newly reached items in two passes, abilities first and weapons second, each
 * appending to one shared vector. A final stable sort merges the passes by unlock level. Nothing
 * is marked as announced here, so the same input gives the same list again.
 */
#include "src/items/model/ItemUnlockOrder.h"

#include "src/items/model/AAbilityConfig.h"
#include "src/items/model/IAbilityController.h"
#include "src/core/config/weapons/WeaponsConfig.h"

#include <algorithm>

namespace Game::Items
{
namespace
{

// An empty list contains nothing, so with no announcements yet every reached item passes.
template <class T, class U>
bool Contains(std::span<const T> values, const U& value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Sorts a copy of the pointers, so the caller's order stays untouched. The unlock level is
// inclusive: an ability of level 5 is listed for a player at level 5.
void AddAbilities(std::int32_t playerLevel, std::span<Ability::IAbilityController* const> abilities,
                  std::span<const Ability::AbilityType> announced, std::vector<ItemUnlockEntry>& unlocks)
{
    std::vector<const Ability::IAbilityController*> ordered(abilities.begin(), abilities.end());
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto* a, const auto* b) {
        return a->Config().UserLevelToUnlock() < b->Config().UserLevelToUnlock();
    });
    for (const Ability::IAbilityController* ability : ordered)
    {
        const std::int32_t unlockLevel = ability->Config().UserLevelToUnlock();
        if (unlockLevel <= playerLevel && !Contains(announced, ability->Type()))
            unlocks.push_back({unlockLevel, ItemType::Accessory, static_cast<std::int32_t>(ability->Type())});
    }
}

void AddWeapons(std::int32_t playerLevel, const Weapon::Config::WeaponsConfig& weapons,
                std::span<const std::int32_t> announced, std::vector<ItemUnlockEntry>& unlocks)
{
    // Holds pointers into the caller's table, which is why the loop below must go by reference.
    std::vector<const Weapon::Config::WeaponConfig*> available;
    for (const Weapon::Config::WeaponConfig& weapon : weapons.WeaponConfigs)
    {
        if (weapon.IsAvailable)
            available.push_back(&weapon);
    }
    std::stable_sort(available.begin(), available.end(),
                     [](const auto* a, const auto* b) { return a->UserLevelToUnlock() < b->UserLevelToUnlock(); });
    for (const Weapon::Config::WeaponConfig* weapon : available)
    {
        if (weapon->UserLevelToUnlock() <= playerLevel && !Contains(announced, weapon->Id))
            unlocks.push_back({weapon->UserLevelToUnlock(), ItemType::Weapon, weapon->Id});
    }
}

}  // namespace

std::vector<ItemUnlockEntry> ItemUnlockOrder::Build(std::int32_t playerLevel,
                                                    std::span<Ability::IAbilityController* const> abilities,
                                                    std::span<const Ability::AbilityType> announcedAbilities,
                                                    const Weapon::Config::WeaponsConfig& weapons,
                                                    std::span<const std::int32_t> announcedWeaponIds)
{
    std::vector<ItemUnlockEntry> unlocks;
    AddAbilities(playerLevel, abilities, announcedAbilities, unlocks);
    if (weapons.WeaponsEnabled)
        AddWeapons(playerLevel, weapons, announcedWeaponIds, unlocks);
    // Must be stable to keep abilities ahead of weapons on a tie. With abilities at levels 3 and 5
    // and a weapon at 3, the passes give A3, A5, W3 and the sort turns that into A3, W3, A5.
    std::stable_sort(unlocks.begin(), unlocks.end(),
                     [](const ItemUnlockEntry& a, const ItemUnlockEntry& b) { return a.UnlockLevel < b.UnlockLevel; });
    return unlocks;
}

}  // namespace Game::Items
