#pragma once

#include "src/core/data/AbilityType.h"
#include "src/core/services/IAnalyticsItemsSource.h"
#include "src/core/services/IEquippedItemStats.h"
#include "src/items/model/AbilityItemCreator.h"
#include "src/items/model/ItemStatType.h"
#include "src/items/model/ItemType.h"
#include "src/items/model/ItemUnlockEntry.h"
#include "src/items/model/ItemsData.h"
#include "src/items/model/WeaponItemCreator.h"
#include "src/playfield/drops/IEquippedWeaponSource.h"

#include "src/frameworks/injection/IInitializable.h"
#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Object.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Kestrane::SignalHub
{
class SignalHub;
}
namespace Game::Data
{
class PlayerDataManager;
}
namespace Game::Stats
{
class AnalyticsManager;
}
namespace Game::Items::Ability
{
class AbilityItem;
class IAbilityController;
}
namespace Game::Items::Weapon
{
class DefaultWeaponItem;
class WeaponItem;
}
namespace Game::Items::Weapon::Config
{
class WeaponsConfig;
}

namespace Game::Items
{

/// The player's items: adds, equips, unequips and upgrades them, saves the record after every change and
/// announces equip changes with ChangeCurrentItem. Queries answer "nothing" before Init; changes before
/// Init are a programming mistake and throw std::logic_error.
class ItemsManager final : public Platform::Object,
                           public Kestrane::InjectionFramework::IInitializable,
                           public Kestrane::InjectionFramework::IInjectable,
                           public PlayerStats::IEquippedItemStats,
                           public Stats::IAnalyticsItemsSource,
                           public Drops::IEquippedWeaponSource
{
public:
    ItemsManager();
    ~ItemsManager() override;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    /// Loads the record and initialises its items. A saved configurable weapon whose id the delivered
    /// table no longer has falls back to the default weapon (id 0), with a warning, and that is saved.
    void Init() override;

    /// [None] while nothing is equipped; otherwise the equipped abilities in equipped order (so empty
    /// when only a weapon is equipped).
    std::vector<Ability::AbilityType> GetEquippedAbilities() const;
    /// Owned, not equipped. Throws std::out_of_range for a type outside the four abilities.
    Ability::AbilityItem& AddAbilityItem(Ability::AbilityType abilityType);
    /// Owned, not equipped.
    Weapon::WeaponItem& AddWeaponItem(std::int32_t weaponID);
    Ability::AbilityItem* GetEquippedItemByAbilityType(Ability::AbilityType abilityType) const;
    /// An owned weapon whose table entry has that id; an item without an entry never matches.
    bool HasItemByWeaponID(std::int32_t weaponID) const;
    /// A configurable weapon without a table entry cannot fire: the default weapon is equipped instead,
    /// with a warning.
    void EquipItem(IItem& item);
    void UnEquipItem(IItem& item);
    /// More than one owned item.
    bool HasAnyNonDefaultEquippedItem() const;
    bool HasEquippedItems(ItemType itemType) const;
    bool HasEquippedItem(const IItem& item) const;
    /// One level more, reported to analytics with its price, saved. Takes no diamonds and checks no
    /// maximum: the upgrade sheet does both.
    void UpgradeItem(IItem& item, std::int32_t cost);
    /// The summed stats of the equipped items of that stat type; 0 when there are none.
    float GetEquippedItemStatsByType(ItemStatType itemStatType) const;
    /// The items the player's level has reached and that were not announced, by unlock level: the
    /// abilities, then (only while the configurable weapons are on) the available weapons; ties keep
    /// that order.
    std::vector<ItemUnlockEntry> GetItemsUnlockOrder() const;
    /// The tier index the equipped ability of that type plays: its selected improvements minus one, 0
    /// when it is not equipped or has none open. Not clamped: the ability clamps it to its tier table.
    std::int32_t GetEquippedAbilityTier(Ability::AbilityType abilityType) const;

    /// The owned items of class T, in owned order.
    template <class T>
    std::vector<T*> GetAllItems() const
    {
        std::vector<T*> found;
        if (itemsData == nullptr)
            return found;
        for (const std::unique_ptr<IItem>& item : itemsData->Items())
        {
            if (T* typed = dynamic_cast<T*>(item.get()))
                found.push_back(typed);
        }
        return found;
    }

    /// The first equipped item of class T, or null.
    template <class T>
    T* GetEquippedItem() const
    {
        if (itemsData == nullptr)
            return nullptr;
        for (IItem* item : itemsData->EquippedItems())
        {
            if (T* typed = dynamic_cast<T*>(item))
                return typed;
        }
        return nullptr;
    }

    float GetEquippedAttackStats() override;
    Stats::AnalyticsItemFacts GetEquippedAbility() const override;
    Stats::AnalyticsItemFacts DescribeItem(const IItem* item) const override;
    std::optional<std::int32_t> GetEquippedWeaponConfigId() const override;

private:
    ItemsData& Record() const;
    void Save();
    void FallBackFromMissingWeapons();
    /// The owned default weapon, added when the player has none.
    Weapon::WeaponItem& DefaultWeapon();
    Weapon::DefaultWeaponItem* FindOwnedDefaultWeapon() const;
    const Weapon::Config::WeaponsConfig& BuiltInWeapons() const;

    // Injected; the scene's services and the project's hub outlive this manager.
    Data::PlayerDataManager* playerDataManager = nullptr;
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    Stats::AnalyticsManager* analyticsManager = nullptr;
    std::vector<Ability::IAbilityController*> abilityControllers;  // in binding order; none until the abilities are bound

    ItemsData* itemsData = nullptr;  // the player-data store's instance, from Init on
    Ability::AbilityItemCreator abilityItemCreator;
    Weapon::WeaponItemCreator weaponItemCreator;
    // Built from its constructor, as every reader but a configurable weapon item sees the weapons; its
    // switch keeps the configurable weapons off.
    std::unique_ptr<Weapon::Config::WeaponsConfig> builtInWeapons;
};

}  // namespace Game::Items
