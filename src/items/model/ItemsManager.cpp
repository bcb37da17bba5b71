/*
 * Applies changes to the player's item record and answers queries about it. Init() must come
 * first, as it fetches the record that the other methods work on: changes made earlier throw,
 * while queries that check for the record answer as if nothing were owned. A change is made in the
 * record, then saved, and equipping or unequipping finally dispatches a signal. Weapons without a
 * table entry are kept out of use by replacing them with the default weapon, both at start and
 * when equipping.
 */
#include "src/items/model/ItemsManager.h"

#include "src/core/data/AbilityUnlockedPopupData.h"
#include "src/core/data/LevelData.h"
#include "src/core/data/PlayerDataManager.h"
#include "src/core/data/WeaponUnlockedPopupData.h"
#include "src/core/services/AnalyticsManager.h"
#include "src/items/model/AbilityItem.h"
#include "src/items/model/CustomWeaponItem.h"
#include "src/items/model/DefaultWeaponItem.h"
#include "src/items/model/IAbilityController.h"
#include "src/items/model/ItemUnlockOrder.h"
#include "src/items/model/WeaponData.h"
#include "src/items/model/WeaponItem.h"
#include "src/core/config/weapons/WeaponsConfig.h"

#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/ItemSignals.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace Game::Items
{

using Ability::AbilityItem;
using Ability::AbilityType;
using Weapon::WeaponItem;

ItemsManager::ItemsManager() : builtInWeapons(std::make_unique<Weapon::Config::WeaponsConfig>()) {}

ItemsManager::~ItemsManager() = default;

void ItemsManager::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(playerDataManager)
        .Inject(signalHub)
        .Inject(analyticsManager)
        .InjectOptional(abilityControllers);
}

void ItemsManager::Init()
{
    itemsData = &playerDataManager->Get<ItemsData>();
    // Items look up their table entries here, so this must precede the fall-back: before its
    // Init() a custom weapon has a null Config() and would be taken for a missing one.
    itemsData->Init();
    FallBackFromMissingWeapons();
}

// Gives a single None when nothing at all is equipped or Init() has not run. With only a weapon
// equipped the result is an empty vector instead, so callers have to handle both forms.
std::vector<AbilityType> ItemsManager::GetEquippedAbilities() const
{
    if (itemsData == nullptr || itemsData->EquippedItems().empty())
        return {AbilityType::None};
    std::vector<AbilityType> abilities;
    for (const IItem* item : itemsData->EquippedItems())
    {
        if (item->ItemType() != ItemType::Accessory)
            continue;
        const auto* ability = dynamic_cast<const AbilityItem*>(item);
        if (ability != nullptr && ability->Type() != AbilityType::None)
            abilities.push_back(ability->Type());
    }
    return abilities;
}

// The record owns the new item; the reference is good until the item is removed or replaced. The
// item is added but not equipped.
AbilityItem& ItemsManager::AddAbilityItem(AbilityType abilityType)
{
    ItemsData& record = Record();
    IItem& added = record.AddItem(abilityItemCreator.CreateAbility(abilityType));
    Save();
    return static_cast<AbilityItem&>(added);
}

WeaponItem& ItemsManager::AddWeaponItem(std::int32_t weaponID)
{
    ItemsData& record = Record();
    IItem& added = record.AddItem(weaponItemCreator.CreateWeapon(weaponID));
    Save();
    return static_cast<WeaponItem&>(added);
}

AbilityItem* ItemsManager::GetEquippedItemByAbilityType(AbilityType abilityType) const
{
    if (itemsData == nullptr)
        return nullptr;
    for (IItem* item : itemsData->EquippedItems())
    {
        auto* ability = dynamic_cast<AbilityItem*>(item);
        if (ability != nullptr && ability->Type() == abilityType)
            return ability;
    }
    return nullptr;
}

// Compares the id of the table entry, not the saved id, so a weapon that has no entry does not
// count as owned. The default weapon carries its own entry and matches id 0.
bool ItemsManager::HasItemByWeaponID(std::int32_t weaponID) const
{
    for (const WeaponItem* weapon : GetAllItems<WeaponItem>())
    {
        if (weapon->Config() != nullptr && weapon->Config()->Id == weaponID)
            return true;
    }
    return false;
}

// May equip a different item than the one passed in: a weapon without a table entry is swapped for
// the default one, which is added first if the player has none. The signal therefore carries the
// type of the item really equipped, and goes out after the save.
void ItemsManager::EquipItem(IItem& item)
{
    ItemsData& record = Record();
    IItem* equipped = &item;
    const auto* weapon = dynamic_cast<const WeaponItem*>(&item);
    if (weapon != nullptr && weapon->Config() == nullptr)
    {
        Platform::Log::Warning("[ItemsManager] the weapon " + std::to_string(weapon->WeaponID())
                               + " has no entry in the weapon table and cannot be used;"
                                 " the default weapon is equipped instead");
        equipped = &DefaultWeapon();
    }
    record.EquipItem(*equipped);
    Save();
    signalHub->Get<Signals::ChangeCurrentItem>().Dispatch(equipped->ItemType());
}

// Saves and dispatches even when the item was not equipped.
void ItemsManager::UnEquipItem(IItem& item)
{
    Record().UnEquipItem(item);
    Save();
    signalHub->Get<Signals::ChangeCurrentItem>().Dispatch(item.ItemType());
}

bool ItemsManager::HasAnyNonDefaultEquippedItem() const { return itemsData != nullptr && itemsData->Items().size() > 1; }

bool ItemsManager::HasEquippedItems(ItemType itemType) const
{
    if (itemsData == nullptr)
        return false;
    const std::vector<IItem*>& equipped = itemsData->EquippedItems();
    return std::any_of(equipped.begin(), equipped.end(),
                       [itemType](const IItem* item) { return item->ItemType() == itemType; });
}

bool ItemsManager::HasEquippedItem(const IItem& item) const { return itemsData != nullptr && itemsData->IsEquipped(item); }

void ItemsManager::UpgradeItem(IItem& item, std::int32_t cost)
{
    // Upgraded first, so analytics is handed the item in its new state.
    item.UpgradeItem();
    analyticsManager->UpgradeItem(&item, cost);
    Save();
}

float ItemsManager::GetEquippedItemStatsByType(ItemStatType itemStatType) const
{
    float sum = 0.0f;
    if (itemsData == nullptr)
        return sum;
    for (const IItem* item : itemsData->EquippedItems())
    {
        if (item->ItemStatType() == itemStatType)
            sum += item->GetItemStat();
    }
    return sum;
}

// Uses the built-in weapon table, not the delivered one, and reads the player's level and the
// announced lists afresh on each call.
std::vector<ItemUnlockEntry> ItemsManager::GetItemsUnlockOrder() const
{
    const std::int32_t playerLevel = playerDataManager->Get<Data::LevelData>().Level;
    const auto& announcedAbilities = playerDataManager->Get<Data::AbilityUnlockedPopupData>().UnlockedAbilityTypes;
    const auto& announcedWeapons = playerDataManager->Get<Data::WeaponUnlockedPopupData>().UnlockedWeaponIDs;
    return ItemUnlockOrder::Build(playerLevel, abilityControllers, announcedAbilities, BuiltInWeapons(), announcedWeapons);
}

// The tier is the number of selected improvements minus one: three selected give tier 2, one gives
// tier 0. No selection and no such equipped ability also give 0, so the result cannot tell these
// cases apart.
std::int32_t ItemsManager::GetEquippedAbilityTier(AbilityType abilityType) const
{
    const AbilityItem* ability = GetEquippedItemByAbilityType(abilityType);
    if (ability == nullptr || ability->ItemType() != ItemType::Accessory)
        return 0;
    const std::vector<std::int32_t> selected = ability->GetSelectedImprovements();
    return selected.empty() ? 0 : static_cast<std::int32_t>(selected.size()) - 1;
}

float ItemsManager::GetEquippedAttackStats() { return GetEquippedItemStatsByType(ItemStatType::Attack); }

Stats::AnalyticsItemFacts ItemsManager::GetEquippedAbility() const
{
    const AbilityItem* ability = HasEquippedItems(ItemType::Accessory) ? GetEquippedItem<AbilityItem>() : nullptr;
    if (ability == nullptr)
        return {};
    return DescribeItem(ability);
}

// A null item gives default facts. An item that is neither ability nor weapon gets its level
// filled in but keeps the default kind.
Stats::AnalyticsItemFacts ItemsManager::DescribeItem(const IItem* item) const
{
    Stats::AnalyticsItemFacts facts;
    if (item == nullptr)
        return facts;
    facts.Level = item->Data().Level;
    if (const auto* ability = dynamic_cast<const AbilityItem*>(item))
    {
        facts.Kind = Stats::AnalyticsItemKind::Ability;
        facts.AbilityType = ability->Type();
    }
    else if (const auto* weapon = dynamic_cast<const WeaponItem*>(item))
    {
        facts.Kind = Stats::AnalyticsItemKind::Weapon;
        // Without a table entry the saved id is the best name the weapon has.
        facts.WeaponId = weapon->Config() != nullptr ? weapon->Config()->Id : weapon->WeaponID();
    }
    return facts;
}

// No value means that weapons are switched off in the built-in table, none is equipped, or the
// equipped one has no entry. The default weapon does give a value, namely 0, so test for presence
// and not for zero.
std::optional<std::int32_t> ItemsManager::GetEquippedWeaponConfigId() const
{
    if (!BuiltInWeapons().WeaponsEnabled)
        return std::nullopt;
    const WeaponItem* weapon = GetEquippedItem<WeaponItem>();
    if (weapon == nullptr || weapon->Config() == nullptr)
        return std::nullopt;
    return weapon->Config()->Id;
}

// Changes fetch the record through this check, so a call before Init() throws instead of following
// a null pointer.
ItemsData& ItemsManager::Record() const
{
    if (itemsData == nullptr)
        throw std::logic_error("ItemsManager was changed before Init");
    return *itemsData;
}

void ItemsManager::Save() { playerDataManager->Save<ItemsData>(); }

// Leaves at most one new default weapon, however many are missing. If ids 7 and 9 have no entry
// and no default is owned, 7 is replaced in place by a default weapon; the search for 9 then finds
// that one, so 9 is just removed.
void ItemsManager::FallBackFromMissingWeapons()
{
    // Collected first: the fall-back changes the list.
    std::vector<Weapon::CustomWeaponItem*> missing;
    for (Weapon::CustomWeaponItem* weapon : GetAllItems<Weapon::CustomWeaponItem>())
    {
        if (weapon->Config() == nullptr)
            missing.push_back(weapon);
    }
    for (Weapon::CustomWeaponItem* weapon : missing)
    {
        Platform::Log::Warning("[ItemsManager] the saved weapon id " + std::to_string(weapon->WeaponID())
                               + " is not in the weapon table; the item falls back to the default weapon (id 0)");
        if (Weapon::DefaultWeaponItem* owned = FindOwnedDefaultWeapon())
        {
            // The player already owns the default cannon: a second one would only be a duplicate.
            const bool wasEquipped = itemsData->IsEquipped(*weapon);
            // Also drops the equipped entry, so the equipped state had to be read beforehand, and
            // `weapon` is gone after this call.
            itemsData->RemoveItem(*weapon);
            if (wasEquipped && !itemsData->IsEquipped(*owned))
                itemsData->EquipItem(*owned);
            continue;
        }
        // Cloned while the old weapon still exists. The level and other saved fields carry over;
        // only the weapon id changes to 0.
        std::unique_ptr<ItemData> data = weapon->Data().Clone();
        static_cast<Weapon::Data::WeaponData&>(*data).WeaponID = 0;
        auto fallback = std::make_unique<Weapon::DefaultWeaponItem>();
        fallback->SetData(std::move(data));
        fallback->Init();
        // Keeps the position in the owned list and, if the weapon was equipped, in the equipped
        // list too.
        itemsData->ReplaceItem(*weapon, std::move(fallback));
    }
    if (!missing.empty())
        Save();
}

// Adding the missing default weapon also saves the record.
WeaponItem& ItemsManager::DefaultWeapon()
{
    if (Weapon::DefaultWeaponItem* owned = FindOwnedDefaultWeapon())
        return *owned;
    return AddWeaponItem(0);
}

Weapon::DefaultWeaponItem* ItemsManager::FindOwnedDefaultWeapon() const
{
    const std::vector<Weapon::DefaultWeaponItem*> owned = GetAllItems<Weapon::DefaultWeaponItem>();
    return owned.empty() ? nullptr : owned.front();
}

const Weapon::Config::WeaponsConfig& ItemsManager::BuiltInWeapons() const { return *builtInWeapons; }

}  // namespace Game::Items
