/*
 * Checks how the record of owned and equipped items behaves in memory and in its saved JSON form.
 * Owned items sit in one list of unique pointers, and the equipped list points into it, which the
 * saved text expresses with $id and $ref. Tests drive an ItemsRig: an optional Seed of stored
 * text, then Start, changes through the manager or the record, and Restart to read the saved text
 * back. Damaged saves, the fixed class names and the small record of ability use are covered as
 * well.
 */
#include "src/items/model/ItemsData.h"

#include "src/items/model/AbilityData.h"
#include "src/items/model/AbilityItem.h"
#include "src/items/model/BarrierItem.h"
#include "src/items/model/CustomWeaponItem.h"
#include "src/items/model/DefaultWeaponItem.h"
#include "src/items/model/LaserBeamItem.h"
#include "src/items/model/PlayerAbilitiesData.h"
#include "src/items/model/SavedItemClasses.h"
#include "src/items/model/ShockWaveItem.h"
#include "src/items/model/TurretItem.h"
#include "src/items/model/WeaponData.h"
#include "tests/items/model/ItemsRig.h"

#include "platform/core/Log.h"
#include "platform/core/TypeName.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace Game::Items
{
namespace
{

using Ability::AbilityType;
using Testing::ItemsRig;

// at() throws on a bad index, so a list that came back too short fails the test instead of reading
// past its end.
const IItem& Owned(ItemsData& record, std::size_t index) { return *record.Items().at(index); }

std::string ClassOf(const IItem& item) { return std::string(SavedItemClasses::NameOf(item)); }

// Reduces a list to its saved class names in order, so one comparison covers the size, the order
// and the class of the entries.
std::vector<std::string> Classes(const std::vector<std::unique_ptr<IItem>>& items)
{
    std::vector<std::string> names;
    for (const auto& item : items)
        names.push_back(ClassOf(*item));
    return names;
}

constexpr const char* DefaultWeapon = "Game.Items.Weapon.DefaultWeaponItem";
constexpr const char* CustomWeapon = "Game.Items.Weapon.CustomWeaponItem";
constexpr const char* Laser = "Game.Items.Accessory.LaserBeamItem";
constexpr const char* Barrier = "Game.Items.Accessory.BarrierItem";

TEST(SavedItemClasses, NamesAreTheClassesFullNames)
{
    // The saved names are fixed text; this catches a class moved to another namespace.
    const std::vector<std::pair<std::string_view, std::string>> names = {
        {SavedItemClasses::NameOf(Weapon::DefaultWeaponItem()), Platform::TypeName::Full<Weapon::DefaultWeaponItem>()},
        {SavedItemClasses::NameOf(Weapon::CustomWeaponItem(3)), Platform::TypeName::Full<Weapon::CustomWeaponItem>()},
        {SavedItemClasses::NameOf(Accessory::ShockWaveItem()), Platform::TypeName::Full<Accessory::ShockWaveItem>()},
        {SavedItemClasses::NameOf(Accessory::BarrierItem()), Platform::TypeName::Full<Accessory::BarrierItem>()},
        {SavedItemClasses::NameOf(Accessory::LaserBeamItem()), Platform::TypeName::Full<Accessory::LaserBeamItem>()},
        {SavedItemClasses::NameOf(Accessory::TurretItem()), Platform::TypeName::Full<Accessory::TurretItem>()},
        {SavedItemClasses::NameOf(ItemData()), Platform::TypeName::Full<ItemData>()},
        {SavedItemClasses::NameOf(Weapon::Data::WeaponData()), Platform::TypeName::Full<Weapon::Data::WeaponData>()},
        {SavedItemClasses::NameOf(Ability::AbilityData()), Platform::TypeName::Full<Ability::AbilityData>()},
    };
    // The left side is the text written into saves, the right side is derived from the C++ type.
    // If they differ, a rename has reached only one of them, and changing the saved text would
    // leave existing saves with a name that no longer loads.
    for (const auto& [saved, full] : names)
        EXPECT_EQ(saved, full);
    // Unknown names give null instead of throwing. The Game.Items prefix alone is not enough, as
    // the first name shows.
    EXPECT_EQ(SavedItemClasses::CreateItem("Game.Items.AItem"), nullptr);
    EXPECT_EQ(SavedItemClasses::CreateData("Game.Data.LevelData"), nullptr);
}

TEST(ItemsData, SavedFormWritesSharedItemsOnceAndRefersToThem)
{
    ItemsRig rig;
    rig.Start();
    EXPECT_EQ(Platform::JsonRecord::ToText(rig.Record()), R"({"items":[],"equippedItems":[]})") << "a new record";

    Weapon::WeaponItem& weapon = rig.items->AddWeaponItem(0);
    Ability::AbilityItem& laser = rig.items->AddAbilityItem(AbilityType::Laser);
    rig.items->EquipItem(laser);
    rig.items->EquipItem(weapon);
    // The level is written straight into the item's data, so Save is called by hand afterwards to
    // bring it into the stored text.
    laser.Data().Level = 3;
    rig.playerData->Save<ItemsData>();

    // Ids follow the owned list: the weapon was added first and gets 1, the laser gets 2. The
    // equipped list keeps the order of equipping, laser before weapon, hence the references 2 and
    // then 1.
    EXPECT_EQ(rig.Stored(),
              R"({"items":[)"
              R"({"$id":1,"$type":"Game.Items.Weapon.DefaultWeaponItem","data":{"$type":"Game.Items.Weapon.Data.WeaponData","ItemType":1,"Level":1,"WeaponID":0}},)"
              R"({"$id":2,"$type":"Game.Items.Accessory.LaserBeamItem","data":{"$type":"Game.Items.Ability.AbilityData","ItemType":3,"Level":3,"AbilityType":3}}],)"
              R"("equippedItems":[{"$ref":2},{"$ref":1}]})");
}

TEST(ItemsData, EveryItemClassComesBackAsItselfAndEquippedItemsAsTheOwnedObjects)
{
    ItemsRig rig;
    rig.Start();
    rig.items->AddWeaponItem(0);
    rig.items->AddWeaponItem(2);
    // Gives the abilities different levels, so data that ended up on the wrong item would show.
    // The barrier has the type value 2 and gets level 3, which is checked after the restart.
    for (const AbilityType type : {AbilityType::ShockWave, AbilityType::Barrier, AbilityType::Laser, AbilityType::Turret})
        rig.items->AddAbilityItem(type).Data().Level = static_cast<int>(type) + 1;
    // Weapon 5 is the seventh item added, so it has index 6, while the turret has index 5.
    // Equipping them in this order makes the equipped order differ from the owned order.
    rig.items->EquipItem(rig.items->AddWeaponItem(5));
    rig.items->EquipItem(*rig.items->GetAllItems<Accessory::TurretItem>().front());

    rig.Restart();

    ItemsData& record = rig.Record();
    EXPECT_EQ(Classes(record.Items()),
              (std::vector<std::string>{DefaultWeapon, CustomWeapon, "Game.Items.Accessory.ShockWaveItem", Barrier, Laser,
                                        "Game.Items.Accessory.TurretItem", CustomWeapon}));
    const auto& secondWeapon = dynamic_cast<const Weapon::CustomWeaponItem&>(Owned(record, 1));
    EXPECT_EQ(secondWeapon.WeaponID(), 2);
    ASSERT_NE(secondWeapon.Config(), nullptr) << "Init looked the entry up again";
    EXPECT_EQ(secondWeapon.Config()->Id, 2);
    const auto& barrier = dynamic_cast<const Ability::AbilityItem&>(Owned(record, 3));
    EXPECT_EQ(barrier.Data().Level, 3);
    EXPECT_NE(dynamic_cast<const Ability::AbilityData*>(&barrier.Data()), nullptr) << "data came back as its own class";
    EXPECT_EQ(dynamic_cast<const Ability::AbilityData&>(barrier.Data()).AbilityType, AbilityType::Barrier);
    EXPECT_NE(barrier.Config(), nullptr);

    ASSERT_EQ(record.EquippedItems().size(), 2u);
    // Compares addresses: the reference in the save must resolve to the object in the owned list.
    // With a separate copy, an upgrade of the owned item would not reach the equipped one.
    EXPECT_EQ(record.EquippedItems()[0], record.Items()[6].get()) << "one object, not a copy";
    EXPECT_EQ(record.EquippedItems()[1], record.Items()[5].get());
}

TEST(ItemsData, EquippingKeepsOneWeaponAndOneAbility)
{
    ItemsRig rig;
    rig.Start();
    IItem& defaultWeapon = rig.items->AddWeaponItem(0);
    IItem& minigun = rig.items->AddWeaponItem(1);
    IItem& laser = rig.items->AddAbilityItem(AbilityType::Laser);
    IItem& barrier = rig.items->AddAbilityItem(AbilityType::Barrier);

    struct Case
    {
        const char* Name;
        std::vector<IItem*> Equips;
        std::vector<IItem*> Equipped;
    };
    // Equipping appends to the end and pushes out the item of the same kind. In the last case the
    // laser goes in first, the minigun joins it, and the barrier then removes only the laser,
    // which leaves minigun and barrier.
    const Case cases[] = {
        {"a second ability replaces the first", {&laser, &barrier}, {&barrier}},
        {"a weapon and an ability live together", {&defaultWeapon, &laser}, {&defaultWeapon, &laser}},
        {"equipping again moves to the end", {&defaultWeapon, &laser, &defaultWeapon}, {&laser, &defaultWeapon}},
        {"both weapon classes share one slot", {&minigun, &laser, &defaultWeapon}, {&laser, &defaultWeapon}},
        {"only the replaced kind goes", {&laser, &minigun, &barrier}, {&minigun, &barrier}},
    };
    for (const Case& c : cases)
    {
        ItemsData& record = rig.Record();
        // The cases share one record, so what the previous case equipped has to go first. The loop
        // ends only because UnEquipItem shortens the list on each pass.
        while (!record.EquippedItems().empty())
            record.UnEquipItem(*record.EquippedItems().front());
        for (IItem* item : c.Equips)
            record.EquipItem(*item);
        EXPECT_EQ(record.EquippedItems(), c.Equipped) << c.Name;
    }

    // An item of the same class is owned, but this object is not. Ownership goes by the object,
    // since the equipped list holds plain pointers into the owned list.
    Weapon::DefaultWeaponItem stranger;
    EXPECT_THROW(rig.Record().EquipItem(stranger), std::invalid_argument) << "only owned items are equipped";
}

TEST(ItemsData, RemovingAnItemAlsoUnequipsIt)
{
    ItemsRig rig;
    rig.Start();
    IItem& laser = rig.items->AddAbilityItem(AbilityType::Laser);
    IItem& weapon = rig.items->AddWeaponItem(0);
    rig.Record().EquipItem(laser);
    rig.Record().EquipItem(weapon);
    // The record holds its items by unique pointer, so the laser reference is not used after this.
    // An equipped entry left behind would point to an item the record no longer owns.
    rig.Record().RemoveItem(laser);
    EXPECT_EQ(Classes(rig.Record().Items()), (std::vector<std::string>{DefaultWeapon}));
    EXPECT_EQ(rig.Record().EquippedItems(), (std::vector<IItem*>{&weapon}));
}

TEST(ItemsData, ACopyOwnsItsOwnItems)
{
    ItemsRig rig;
    rig.Start();
    rig.items->EquipItem(rig.items->AddAbilityItem(AbilityType::Barrier));
    // The equipped pointers cannot simply be copied, as they would still lead to the items of the
    // source. The copy has to point them at its own new items.
    const ItemsData copy = rig.Record();
    ASSERT_EQ(copy.Items().size(), 1u);
    EXPECT_NE(copy.Items()[0].get(), rig.Record().Items()[0].get());
    EXPECT_EQ(copy.EquippedItems(), (std::vector<IItem*>{copy.Items()[0].get()}));
    // Upgrading the source must leave the copy at level 1, which shows that the data behind the
    // item was copied too.
    rig.Record().Items()[0]->UpgradeItem();
    EXPECT_EQ(copy.Items()[0]->Data().Level, 1);
}

// Saved texts around one good laser (id 1): each damaged entry is skipped with its warning, the rest loads.
TEST(ItemsData, EntriesNamingAnythingButTheGamesClassesAreSkippedWithAWarning)
{
    // Level 2 differs from the starting level 1, so the check below can tell a laser read from the
    // save from a freshly made one.
    const std::string laser =
        R"({"$id":1,"$type":"Game.Items.Accessory.LaserBeamItem","data":{"$type":"Game.Items.Ability.AbilityData","ItemType":3,"Level":2,"AbilityType":3}})";
    struct Case
    {
        const char* Name;
        std::string Items;     // owned entries after the laser
        std::string Equipped;  // the equipped list
        std::string Warning;
    };
    // The equipped lists all refer to the good laser, so each case also shows that a damaged
    // neighbour does not cost the player that item. In the last case a class name of 500
    // characters is logged as its first 80 followed by three dots.
    const Case cases[] = {
        {"unknown item class",
         R"({"$id":2,"$type":"System.Diagnostics.Process","data":{"$type":"Game.Items.ItemData","Level":1}})",
         R"({"$ref":1})", R"(a saved item names the unknown class "System.Diagnostics.Process")"},
        {"unknown data class",
         R"({"$id":2,"$type":"Game.Items.Weapon.DefaultWeaponItem","data":{"$type":"Game.Items.Weapon.Data.GoldData","Level":9}})",
         R"({"$ref":1})", R"(has data of the unknown class "Game.Items.Weapon.Data.GoldData")"},
        {"data of another kind",
         R"({"$id":2,"$type":"Game.Items.Accessory.ShockWaveItem","data":{"$type":"Game.Items.Weapon.Data.WeaponData","WeaponID":3}})",
         R"({"$ref":1})", R"(cannot hold data of the class "Game.Items.Weapon.Data.WeaponData")"},
        {"no item class", R"({"$id":2,"data":{"$type":"Game.Items.ItemData"}})", R"({"$ref":1})", "a saved item names no class"},
        {"no typed data", R"({"$id":2,"$type":"Game.Items.Weapon.DefaultWeaponItem","data":{"Level":4}})", R"({"$ref":1})",
         "has no typed data"},
        {"a field of the wrong type",
         R"({"$id":2,"$type":"Game.Items.Accessory.TurretItem","data":{"$type":"Game.Items.Ability.AbilityData","Level":"max"}})",
         R"({"$ref":1})", "could not be read (Level: expected a whole number in range)"},
        {"an owned entry that refers", R"({"$ref":1})", R"({"$ref":1})", "an owned entry is not a saved item"},
        {"an equipped entry naming no owned item", "", R"({"$ref":1},{"$ref":7})", "an equipped entry names no owned item"},
        {"an equipped item that is not owned", "",
         R"({"$ref":1},{"$id":3,"$type":"Game.Items.Weapon.DefaultWeaponItem","data":{"$type":"Game.Items.Weapon.Data.WeaponData"}})",
         "an equipped entry names no owned item"},
        {"a very long class name is cut short in the log",
         R"({"$id":2,"$type":")" + std::string(500, 'X') + R"(","data":{}})", R"({"$ref":1})",
         R"(unknown class ")" + std::string(80, 'X') + R"(...")"},
    };
    for (const Case& c : cases)
    {
        ItemsRig rig;
        // The comma is added only when a case has further items, because a trailing comma would
        // make the whole text invalid JSON and test something else. Seeding comes before Start,
        // which reads the text.
        rig.Seed(R"({"items":[)" + laser + (c.Items.empty() ? "" : "," + c.Items) + R"(],"equippedItems":[)" + c.Equipped + "]}");
        // Must exist before Start, since the warnings are logged while the record is loaded.
        Platform::LogCapture log;
        rig.Start();
        SCOPED_TRACE(c.Name);
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, c.Warning));
        // Exactly one skip: the damaged entry is reported once and the laser not at all.
        EXPECT_EQ(log.Count("the entry was skipped"), 1u);
        ASSERT_EQ(Classes(rig.Record().Items()), (std::vector<std::string>{Laser}));
        EXPECT_EQ(rig.Record().Items()[0]->Data().Level, 2);
        EXPECT_EQ(rig.Record().EquippedItems(), (std::vector<IItem*>{rig.Record().Items()[0].get()}));
    }
}

TEST(ItemsData, ARecordWhoseListsAreNotListsStartsEmptyAndIsSetAside)
{
    ItemsRig rig;
    // A list of the wrong type spoils the whole record, unlike a single bad entry. The record
    // starts empty with an error, and the unreadable text is kept unchanged under a key ending in
    // .corrupt.
    rig.Seed(R"({"items":5,"equippedItems":[]})");
    Platform::LogCapture log;
    rig.Start();
    EXPECT_TRUE(rig.Record().Items().empty());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "items: expected an array"));
    EXPECT_EQ(rig.store.GetString("OrbBurst_ItemsData.corrupt"), R"({"items":5,"equippedItems":[]})");
}

TEST(PlayerAbilitiesData, IsSavedUnderItsClassNameAndKeepsTheCount)
{
    ItemsRig rig;
    rig.Start();
    // Get gives access to the live record, so the count set here is what Save writes.
    rig.playerData->Get<Ability::PlayerAbilitiesData>().TotalUsedCount = 10;
    rig.playerData->Save<Ability::PlayerAbilitiesData>();
    EXPECT_EQ(rig.store.GetString("OrbBurst_PlayerAbilitiesData"), R"({"TotalUsedCount":10})");
    rig.Restart();
    EXPECT_EQ(rig.playerData->Get<Ability::PlayerAbilitiesData>().TotalUsedCount, 10);
}

}  // namespace
}  // namespace Game::Items
