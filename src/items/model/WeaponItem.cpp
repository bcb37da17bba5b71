/*
 * Derives a weapon's stat and opened improvements from its saved level and its table entry, giving
 * zero or an empty list without an entry.
 */
#include "src/items/model/WeaponItem.h"

#include "src/items/model/WeaponData.h"
#include "src/core/config/weapons/WeaponConfig.h"

namespace Game::Items::Weapon
{

// A new weapon starts at level 1.
WeaponItem::WeaponItem(std::int32_t weaponId) : AItem(std::make_unique<WeaponData>(1, weaponId)) {}

// The unchecked cast relies on the constructor storing a WeaponData and on CanHold accepting
// nothing else.
std::int32_t WeaponItem::WeaponID() const { return static_cast<const WeaponData&>(Data()).WeaponID; }

WeaponItem::WeaponData& WeaponItem::GetWeaponData() { return static_cast<WeaponData&>(Data()); }

bool WeaponItem::CanHold(const ItemData& candidate) const { return dynamic_cast<const WeaponData*>(&candidate) != nullptr; }

float WeaponItem::GetItemStat() const
{
    const WeaponConfig* config = Config();
    if (config == nullptr)
        return 0.0f;
    // The level counts in full, so level 1 already includes one step: start 10 and ratio 2 give 12
    // at level 1 and 16 at level 3.
    return config->StartStatValue() + config->UpgradeStatRatio() * static_cast<float>(Data().Level);
}

std::vector<std::int32_t> WeaponItem::GetOpenedImprovements() const
{
    const WeaponConfig* config = Config();
    if (config == nullptr)
        return {};
    return OpenedTiers(config->WeaponImprovementsLevelUnlocked(), Data().Level);
}

}  // namespace Game::Items::Weapon
