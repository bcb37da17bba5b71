/*
 * Translates between the concrete classes of items and item data and the names stored in a saved
 * record. Writing looks up the object's runtime type to get a name; reading looks up the name and
 * calls the matching factory. Both directions search the same two constant tables, so a single row
 * makes a class both writable and readable. A failed lookup is reported by an empty name or a null
 * pointer, which the caller has to check.
 */
#include "src/items/model/SavedItemClasses.h"

#include "src/items/model/AbilityData.h"
#include "src/items/model/BarrierItem.h"
#include "src/items/model/CustomWeaponItem.h"
#include "src/items/model/DefaultWeaponItem.h"
#include "src/items/model/ItemData.h"
#include "src/items/model/LaserBeamItem.h"
#include "src/items/model/ShockWaveItem.h"
#include "src/items/model/TurretItem.h"
#include "src/items/model/WeaponData.h"

#include <array>
#include <typeindex>
#include <typeinfo>

namespace Game::Items
{
namespace
{

// One row: the saved name, the runtime type it stands for and the factory that builds it.
template <class TBase>
struct SavedClass
{
    std::string_view Name;
    // A reference is enough, since type_info objects live until the program ends.
    const std::type_info& Type;
    std::unique_ptr<TBase> (*Make)();
};

// Gives every default-constructible class a factory of one signature, so the factories fit in a
// table as plain function pointers.
template <class TBase, class T>
std::unique_ptr<TBase> Make()
{
    return std::make_unique<T>();
}

// A configurable weapon is made with id 0 here; its saved data replaces that record at once.
std::unique_ptr<AItem> MakeCustomWeapon() { return std::make_unique<Weapon::CustomWeaponItem>(0); }

// The names are the saved form: they never change, whatever the classes are called in code.
const std::array<SavedClass<AItem>, 6> ItemClasses = {{
    {"Game.Items.Weapon.DefaultWeaponItem", typeid(Weapon::DefaultWeaponItem), &Make<AItem, Weapon::DefaultWeaponItem>},
    {"Game.Items.Weapon.CustomWeaponItem", typeid(Weapon::CustomWeaponItem), &MakeCustomWeapon},
    {"Game.Items.Accessory.ShockWaveItem", typeid(Accessory::ShockWaveItem), &Make<AItem, Accessory::ShockWaveItem>},
    {"Game.Items.Accessory.BarrierItem", typeid(Accessory::BarrierItem), &Make<AItem, Accessory::BarrierItem>},
    {"Game.Items.Accessory.LaserBeamItem", typeid(Accessory::LaserBeamItem), &Make<AItem, Accessory::LaserBeamItem>},
    {"Game.Items.Accessory.TurretItem", typeid(Accessory::TurretItem), &Make<AItem, Accessory::TurretItem>},
}};

// Order does not matter for derived classes: a WeaponData skips the ItemData row, because types
// are compared exactly, and gets its own name.
const std::array<SavedClass<ItemData>, 3> DataClasses = {{
    {"Game.Items.ItemData", typeid(ItemData), &Make<ItemData, ItemData>},
    {"Game.Items.Weapon.Data.WeaponData", typeid(Weapon::Data::WeaponData), &Make<ItemData, Weapon::Data::WeaponData>},
    {"Game.Items.Ability.AbilityData", typeid(Ability::AbilityData), &Make<ItemData, Ability::AbilityData>},
}};

// A class derived from a listed one does not match its base's row; it needs a row of its own.
template <class TBase, std::size_t N>
std::string_view FindName(const std::array<SavedClass<TBase>, N>& table, const std::type_info& type)
{
    for (const SavedClass<TBase>& entry : table)
    {
        if (entry.Type == type)
            return entry.Name;
    }
    return {};
}

// Names are compared whole and case-sensitively; the object is built only once a row matches.
template <class TBase, std::size_t N>
std::unique_ptr<TBase> Create(const std::array<SavedClass<TBase>, N>& table, std::string_view name)
{
    for (const SavedClass<TBase>& entry : table)
    {
        if (entry.Name == name)
            return entry.Make();
    }
    return nullptr;
}

}  // namespace

// Applied to a reference to a polymorphic class, typeid yields the object's real class, not IItem.
std::string_view SavedItemClasses::NameOf(const IItem& item) { return FindName(ItemClasses, typeid(item)); }

std::string_view SavedItemClasses::NameOf(const ItemData& data) { return FindName(DataClasses, typeid(data)); }

std::unique_ptr<AItem> SavedItemClasses::CreateItem(std::string_view name) { return Create(ItemClasses, name); }

std::unique_ptr<ItemData> SavedItemClasses::CreateData(std::string_view name) { return Create(DataClasses, name); }

}  // namespace Game::Items
