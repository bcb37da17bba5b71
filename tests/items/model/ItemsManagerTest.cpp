/*
 * Checks the manager that adds, equips, upgrades and describes the player's items. Tests start an
 * ItemsRig, act through the manager and then look at its answers, at the item types it announced,
 * at the analytics events and at what a restart reads back. Remote config texts are set before the
 * Start or Restart that should use them. A large part covers weapons missing from the weapon
 * table, both when they are equipped and when a save names them.
 */
#include "src/items/model/ItemsManager.h"

#include "src/core/data/AbilityUnlockedPopupData.h"
#include "src/items/model/AbilityItem.h"
#include "src/items/model/CustomWeaponItem.h"
#include "src/items/model/DefaultWeaponItem.h"
#include "src/items/model/LaserBeamItem.h"
#include "src/items/model/WeaponData.h"
#include "src/items/model/WeaponItem.h"
#include "tests/items/model/ItemsRig.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace Game::Items
{
namespace
{

using Ability::AbilityItem;
using Ability::AbilityType;
using Testing::ItemsRig;
using Weapon::WeaponItem;

// GoogleTest builds a new fixture for each test, so no items, config texts or announcements carry
// over. The rig is not started here, which leaves a test free to set config texts first.
struct ItemsManagerFixture : ::testing::Test
{
    ItemsRig rig;
    // Asks the rig on each call instead of keeping a reference, so a test reaches the manager the
    // rig holds after a Restart. References to items taken before a Restart are looked up again
    // for the same reason.
    ItemsManager& Items() { return *rig.items; }
};

using ItemsManagerTest = ItemsManagerFixture;

// Order counts, as entries are compared by index. The size check returns from this helper on
// failure, so the loop cannot read past the end of a shorter list.
void ExpectProperties(const Platform::AnalyticsProperties& actual, const Platform::AnalyticsProperties& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(actual[i].Key, expected[i].Key);
        EXPECT_EQ(actual[i].Value, expected[i].Value) << expected[i].Key;
    }
}

TEST_F(ItemsManagerTest, ANewPlayerOwnsNothingUntilTheDefaultWeaponIsEquipped)
{
    rig.Start();
    // With nothing equipped at all the answer is a single None. Once a weapon is equipped without
    // an ability, the list is empty instead, so callers have to handle both forms.
    EXPECT_EQ(Items().GetEquippedAbilities(), (std::vector<AbilityType>{AbilityType::None}));
    EXPECT_FALSE(Items().HasAnyNonDefaultEquippedItem());
    EXPECT_FALSE(Items().HasEquippedItems(ItemType::Weapon));

    WeaponItem& weapon = Items().AddWeaponItem(0);
    EXPECT_FALSE(Items().HasEquippedItem(weapon)) << "adding does not equip";
    Items().EquipItem(weapon);
    EXPECT_TRUE(Items().GetEquippedAbilities().empty());
    EXPECT_TRUE(Items().HasEquippedItems(ItemType::Weapon));
    EXPECT_EQ(Items().GetEquippedItem<WeaponItem>(), &weapon);
    EXPECT_EQ(Items().GetEquippedItemStatsByType(ItemStatType::Attack), 0.0f);
    EXPECT_FALSE(Items().HasAnyNonDefaultEquippedItem());
    // One announcement for one equip: adding the weapon was not announced.
    EXPECT_EQ(rig.Changes, (std::vector<ItemType>{ItemType::Weapon}));

    Items().AddAbilityItem(AbilityType::Laser);
    // The laser is owned but not equipped, and the answer still turns true. Despite its name, the
    // query also depends on how many items are owned.
    EXPECT_TRUE(Items().HasAnyNonDefaultEquippedItem()) << "a second item is owned";
}

TEST_F(ItemsManagerTest, EquippingAnotherAbilityReplacesTheFirstAndIsSavedAsOneObject)
{
    rig.Start();
    WeaponItem& weapon = Items().AddWeaponItem(0);
    Items().EquipItem(weapon);
    Items().EquipItem(Items().AddAbilityItem(AbilityType::Laser));
    Items().EquipItem(Items().AddAbilityItem(AbilityType::Barrier));
    EXPECT_EQ(Items().GetEquippedAbilities(), (std::vector<AbilityType>{AbilityType::Barrier}));
    // Three equips give three announcements. The laser pushed out by the barrier gets none of its
    // own.
    EXPECT_EQ(rig.Changes, (std::vector<ItemType>{ItemType::Weapon, ItemType::Accessory, ItemType::Accessory}));

    rig.Restart();
    EXPECT_EQ(Items().GetEquippedAbilities(), (std::vector<AbilityType>{AbilityType::Barrier}));
    AbilityItem* barrier = Items().GetEquippedItemByAbilityType(AbilityType::Barrier);
    ASSERT_NE(barrier, nullptr);
    // The barrier was added last, so it is the last owned ability. Equal addresses show that the
    // reference survived the save as one object.
    EXPECT_EQ(Items().GetAllItems<AbilityItem>().back(), barrier) << "the equipped barrier is the owned one";
    EXPECT_EQ(Items().GetEquippedItemByAbilityType(AbilityType::Laser), nullptr);
    EXPECT_TRUE(Items().HasEquippedItem(*Items().GetAllItems<WeaponItem>().front()));
}

TEST_F(ItemsManagerTest, UnequippingSavesAndAnnouncesTheItemsType)
{
    rig.Start();
    AbilityItem& laser = Items().AddAbilityItem(AbilityType::Laser);
    Items().EquipItem(laser);
    // Drops the announcement made by equipping, so that only the one from unequipping is compared.
    rig.Changes.clear();
    Items().UnEquipItem(laser);
    EXPECT_EQ(rig.Changes, (std::vector<ItemType>{ItemType::Accessory}));
    EXPECT_EQ(Items().GetEquippedAbilities(), (std::vector<AbilityType>{AbilityType::None}));
    rig.Restart();
    EXPECT_TRUE(rig.Record().EquippedItems().empty());
    EXPECT_EQ(rig.Record().Items().size(), 1u) << "still owned";
}

TEST_F(ItemsManagerTest, UpgradeRaisesTheLevelReportsItAndSaves)
{
    rig.Start();
    AbilityItem& laser = Items().AddAbilityItem(AbilityType::Laser);
    WeaponItem& weapon = Items().AddWeaponItem(0);
    // Two upgrades take the laser from level 1 to 3. The second event must therefore carry level 3
    // and cost 500, that is the level after the upgrade and the price of that step alone.
    Items().UpgradeItem(laser, 150);
    Items().UpgradeItem(laser, 500);
    Items().UpgradeItem(weapon, 100);

    const std::vector<Platform::CustomAnalyticsEvent>& events = rig.publisher.CustomEvents();
    ASSERT_EQ(events.size(), 3u);
    const Platform::AnalyticsProperties ability{
        {"Level", std::int64_t{12}}, {"item_type", std::string("Laser")}, {"ability_level", std::int64_t{3}}, {"cost", std::int64_t{500}}};
    EXPECT_EQ(events[1].Name, "upgrade_item");
    ExpectProperties(events[1].Properties, ability);
    // Weapons are reported by item_id and weapon_level, abilities by item_type and ability_level.
    const Platform::AnalyticsProperties weaponUpgrade{
        {"Level", std::int64_t{12}}, {"item_id", std::int64_t{0}}, {"weapon_level", std::int64_t{2}}, {"cost", std::int64_t{100}}};
    ExpectProperties(events[2].Properties, weaponUpgrade);

    rig.Restart();
    EXPECT_EQ(Items().GetAllItems<AbilityItem>().front()->Data().Level, 3);
    EXPECT_EQ(Items().GetAllItems<WeaponItem>().front()->Data().Level, 2);
}

TEST_F(ItemsManagerTest, EquippedTierIsTheHighestOpenedTier)
{
    // Gives the turret an empty list of tier thresholds for the last check.
    rig.publisher.SetRemoteConfigText("TurretConfig", "{'I': []}");
    rig.Start();
    AbilityItem& laser = Items().AddAbilityItem(AbilityType::Laser);
    AbilityItem& turret = Items().AddAbilityItem(AbilityType::Turret);
    EXPECT_EQ(Items().GetEquippedAbilityTier(AbilityType::Laser), 0) << "not equipped";
    Items().EquipItem(laser);
    struct Case
    {
        std::int32_t Level;
        std::int32_t Tier;
    };
    // Level 7 gives the same tier as level 5, so the tier stops at the last threshold. The level
    // is written straight into the data and the query follows without equipping again.
    for (const Case& c : {Case{1, 0}, Case{3, 2}, Case{5, 4}, Case{7, 4}})
    {
        laser.Data().Level = c.Level;
        EXPECT_EQ(Items().GetEquippedAbilityTier(AbilityType::Laser), c.Tier) << c.Level;
    }
    EXPECT_EQ(Items().GetEquippedAbilityTier(AbilityType::Barrier), 0) << "another ability is equipped";
    Items().EquipItem(turret);
    turret.Data().Level = 4;
    // Tier 0 covers several situations: the ability is not equipped, another one is, or no
    // threshold has been reached. Here level 4 opens nothing because there are no thresholds.
    EXPECT_EQ(Items().GetEquippedAbilityTier(AbilityType::Turret), 0) << "no tier thresholds, nothing opened";
}

TEST_F(ItemsManagerTest, EquippedStatsSumOnlyTheAskedStatType)
{
    rig.publisher.SetRemoteConfigText("LaserBeamConfig", "{'S': 1.5, 'P': 0.5}");
    rig.publisher.SetRemoteConfigText("WeaponsConfig", "{'W': [{'W': 1, 'S': 40.0}]}");
    rig.Start();
    AbilityItem& laser = Items().AddAbilityItem(AbilityType::Laser);
    laser.Data().Level = 3;
    EXPECT_EQ(Items().GetEquippedItemStatsByType(ItemStatType::Attack), 0.0f) << "owned, not equipped";
    Items().EquipItem(laser);
    Items().EquipItem(Items().AddWeaponItem(1));
    // With S at 1.5 and P at 0.5 the laser gives 3.0 at level 3. The weapon's 40 is left out,
    // because its stat has the type None and not Attack.
    EXPECT_FLOAT_EQ(Items().GetEquippedItemStatsByType(ItemStatType::Attack), 3.0f);
    EXPECT_FLOAT_EQ(Items().GetEquippedAttackStats(), 3.0f);
    EXPECT_FLOAT_EQ(Items().GetEquippedItemStatsByType(ItemStatType::None), 40.0f) << "the weapon's stat, of its own type";
    EXPECT_EQ(Items().GetEquippedItemStatsByType(ItemStatType::Health), 0.0f);
}

TEST_F(ItemsManagerTest, AbilitiesAreAnnouncedInUnlockOrderUpToThePlayersLevel)
{
    using Entries = std::vector<ItemUnlockEntry>;
    const ItemUnlockEntry laser{21, ItemType::Accessory, 3};
    const ItemUnlockEntry barrier{31, ItemType::Accessory, 2};
    const ItemUnlockEntry shockWave{41, ItemType::Accessory, 1};
    const ItemUnlockEntry turret{51, ItemType::Accessory, 4};
    struct Case
    {
        std::int32_t Level;
        std::vector<AbilityType> Announced;
        Entries Expected;
    };
    // The unlock level itself counts: at 20 nothing is listed, at 21 the laser is. At 45 with the
    // laser announced, barrier (31) and shock wave (41) remain, while the turret (51) is still out
    // of reach.
    const Case cases[] = {
        {20, {}, {}},
        {21, {}, {laser}},
        {45, {}, {laser, barrier, shockWave}},
        {45, {AbilityType::Laser}, {barrier, shockWave}},
        {99, {AbilityType::Barrier, AbilityType::Turret}, {laser, shockWave}},
        {99, {}, {laser, barrier, shockWave, turret}},
    };
    rig.Start();
    for (const Case& c : cases)
    {
        rig.SetLevel(c.Level);
        // Replaces the announced list in the live record, so the previous case leaves nothing
        // behind.
        rig.playerData->Get<Data::AbilityUnlockedPopupData>().UnlockedAbilityTypes = c.Announced;
        EXPECT_EQ(Items().GetItemsUnlockOrder(), c.Expected) << c.Level;
    }
}

TEST_F(ItemsManagerTest, RemotelyMovedUnlockLevelsReorderTheAnnouncements)
{
    // The turret moves to 5 and the barrier to 21, level with the laser. At player level 30 the
    // shock wave, still at 41, is not listed.
    rig.publisher.SetRemoteConfigText("TurretConfig", "{'U': 5}");
    rig.publisher.SetRemoteConfigText("BarrierConfig", "{'U': 21}");
    rig.Start();
    rig.SetLevel(30);
    EXPECT_EQ(Items().GetItemsUnlockOrder(),
              (std::vector<ItemUnlockEntry>{{5, ItemType::Accessory, 4}, {21, ItemType::Accessory, 2}, {21, ItemType::Accessory, 3}}))
        << "equal levels keep the binding order: barrier before laser";
}

TEST_F(ItemsManagerTest, HasItemByWeaponIdMatchesTableEntriesOnly)
{
    rig.publisher.SetRemoteConfigText("WeaponsConfig", "{'W': [{'W': 4}]}");
    rig.Start();
    Items().AddWeaponItem(0);
    Items().AddWeaponItem(4);
    Items().AddWeaponItem(6);  // not in the delivered table
    // Weapon 0 is found although the delivered text lists only 4. Weapon 6 is owned but has no
    // entry, and weapon 1 is not owned, so both answer false.
    EXPECT_TRUE(Items().HasItemByWeaponID(0));
    EXPECT_TRUE(Items().HasItemByWeaponID(4));
    EXPECT_FALSE(Items().HasItemByWeaponID(6));
    EXPECT_FALSE(Items().HasItemByWeaponID(1));
}

TEST_F(ItemsManagerTest, AWeaponWithoutTableEntryCannotBeEquippedTheDefaultIsInstead)
{
    rig.publisher.SetRemoteConfigText("WeaponsConfig", "{'W': [{'W': 4}]}");
    rig.Start();
    // Adding accepts an id without a table entry; the check comes only when the weapon is
    // equipped.
    WeaponItem& orphan = Items().AddWeaponItem(6);
    Platform::LogCapture log;
    Items().EquipItem(orphan);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning,
                             "[ItemsManager] the weapon 6 has no entry in the weapon table and cannot be used; the default "
                             "weapon is equipped instead"));
    auto* equipped = Items().GetEquippedItem<WeaponItem>();
    ASSERT_NE(equipped, nullptr);
    // typeid compares the exact class, where a cast to the weapon base class would accept a custom
    // weapon too.
    EXPECT_EQ(typeid(*equipped), typeid(Weapon::DefaultWeaponItem)) << "added, since the player had none";
    EXPECT_EQ(rig.Changes, (std::vector<ItemType>{ItemType::Weapon}));

    // The second attempt finds the default weapon already owned. Adding another one each time
    // would fill the save with duplicates.
    Items().EquipItem(orphan);
    EXPECT_EQ(Items().GetAllItems<Weapon::DefaultWeaponItem>().size(), 1u) << "the owned default is reused";
}

// Saved records that name weapons the delivered table no longer has.
TEST_F(ItemsManagerTest, ARemovedWeaponIdFallsBackToTheDefaultWeaponAndIsSavedSo)
{
    const std::string stale =
        R"({"$id":1,"$type":"Game.Items.Weapon.CustomWeaponItem","data":{"$type":"Game.Items.Weapon.Data.WeaponData","ItemType":1,"Level":4,"WeaponID":9}})";
    const std::string defaultWeapon =
        R"({"$id":2,"$type":"Game.Items.Weapon.DefaultWeaponItem","data":{"$type":"Game.Items.Weapon.Data.WeaponData","ItemType":1,"Level":1,"WeaponID":0}})";
    const std::string laser =
        R"({"$id":3,"$type":"Game.Items.Accessory.LaserBeamItem","data":{"$type":"Game.Items.Ability.AbilityData","ItemType":3,"Level":1,"AbilityType":3}})";
    struct Case
    {
        const char* Name;
        std::string Saved;
        std::string Expected;  // the saved text after the start
    };
    // Saving numbers the ids anew by position, so the laser goes from 3 to 2: its text is cut
    // around the digit at index 7. In the first case the default takes the stale weapon's place
    // and stays first in the equipped list. In the second the stale weapon is dropped and the
    // owned default is equipped after the laser, hence the references 2 and then 1.
    const Case cases[] = {
        {"equipped, no default owned: becomes the default in its place, keeping its level",
         R"({"items":[)" + stale + "," + laser + R"(],"equippedItems":[{"$ref":1},{"$ref":3}]})",
         R"({"items":[{"$id":1,"$type":"Game.Items.Weapon.DefaultWeaponItem","data":{"$type":"Game.Items.Weapon.Data.WeaponData","ItemType":1,"Level":4,"WeaponID":0}},)"
             + laser.substr(0, 7) + "2" + laser.substr(8)
             + R"(],"equippedItems":[{"$ref":1},{"$ref":2}]})"},
        {"equipped, default owned: the owned default is equipped instead",
         R"({"items":[)" + defaultWeapon + "," + stale + "," + laser + R"(],"equippedItems":[{"$ref":1},{"$ref":3}]})",
         R"({"items":[{"$id":1,"$type":"Game.Items.Weapon.DefaultWeaponItem","data":{"$type":"Game.Items.Weapon.Data.WeaponData","ItemType":1,"Level":1,"WeaponID":0}},)"
             + laser.substr(0, 7) + "2" + laser.substr(8) + R"(],"equippedItems":[{"$ref":2},{"$ref":1}]})"},
    };
    for (const Case& c : cases)
    {
        // Each case needs its own rig, because the saved text has to be in place before Start
        // reads it.
        ItemsRig run;
        run.Seed(c.Saved);
        Platform::LogCapture log;
        run.Start();
        SCOPED_TRACE(c.Name);
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning,
                                 "[ItemsManager] the saved weapon id 9 is not in the weapon table; the item falls back to the "
                                 "default weapon (id 0)"));
        // The test does not save, so the corrected text must have been stored during the start.
        EXPECT_EQ(run.Stored(), c.Expected);
        EXPECT_EQ(run.items->GetEquippedItem<WeaponItem>()->WeaponID(), 0);

        log.Clear();
        run.Restart();
        EXPECT_EQ(log.Count("falls back"), 0u) << "saved so: the next start finds nothing to fix";
        EXPECT_EQ(run.Stored(), c.Expected);
    }
}

TEST_F(ItemsManagerTest, AWeaponDroppedFromTheDeliveredTableFallsBackToo)
{
    rig.Start();
    Items().EquipItem(Items().AddWeaponItem(2));
    ASSERT_NE(Items().GetEquippedItem<WeaponItem>()->Config(), nullptr) << "the built-in table has weapon 2";

    // The delivered table replaces the built-in one instead of adding to it, so weapon 2 has no
    // entry after the restart.
    rig.publisher.SetRemoteConfigText("WeaponsConfig", "{'W': [{'W': 1}]}");
    Platform::LogCapture log;
    rig.Restart();
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "the saved weapon id 2 is not in the weapon table"));
    const WeaponItem* weapon = Items().GetEquippedItem<WeaponItem>();
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(typeid(*weapon), typeid(Weapon::DefaultWeaponItem));
    // Still one weapon: the dropped one became the default and was not kept beside it.
    EXPECT_EQ(Items().GetAllItems<WeaponItem>().size(), 1u);
}

TEST_F(ItemsManagerTest, AnalyticsReadTheEquippedAbilityAndDescribeItems)
{
    rig.publisher.SetRemoteConfigText("WeaponsConfig", "{'W': [{'W': 4}]}");
    rig.Start();
    EXPECT_EQ(Items().GetEquippedAbility().Kind, Stats::AnalyticsItemKind::Other);
    AbilityItem& barrier = Items().AddAbilityItem(AbilityType::Barrier);
    barrier.Data().Level = 2;
    Items().EquipItem(barrier);
    const Stats::AnalyticsItemFacts equipped = Items().GetEquippedAbility();
    EXPECT_EQ(equipped.Kind, Stats::AnalyticsItemKind::Ability);
    EXPECT_EQ(equipped.AbilityType, AbilityType::Barrier);
    EXPECT_EQ(equipped.Level, 2);

    const Stats::AnalyticsItemFacts configured = Items().DescribeItem(&Items().AddWeaponItem(4));
    EXPECT_EQ(configured.Kind, Stats::AnalyticsItemKind::Weapon);
    EXPECT_EQ(configured.WeaponId, 4);
    // Weapon 8 is missing from the table, so there is no entry to read an id from and the one in
    // the item's data is reported.
    EXPECT_EQ(Items().DescribeItem(&Items().AddWeaponItem(8)).WeaponId, 8) << "without an entry, the saved id";
}

TEST_F(ItemsManagerTest, TheDropTableSeesNoConfigurableWeaponWhileTheyAreSwitchedOff)
{
    rig.Start();
    Items().EquipItem(Items().AddWeaponItem(2));
    // Weapon 2 is equipped and in the built-in table, yet no id is given, because nothing here
    // switches the weapons on.
    EXPECT_EQ(Items().GetEquippedWeaponConfigId(), std::nullopt);
}

TEST_F(ItemsManagerTest, BeforeInitQueriesAnswerNothingAndChangesThrow)
{
    // Built without the rig, so it has no player data. Queries answer as if nothing were owned,
    // while adding and equipping throw, since there is no record to change and a silent return
    // would lose the item.
    ItemsManager manager;
    EXPECT_EQ(manager.GetEquippedAbilities(), (std::vector<AbilityType>{AbilityType::None}));
    EXPECT_FALSE(manager.HasEquippedItems(ItemType::Weapon));
    EXPECT_FALSE(manager.HasAnyNonDefaultEquippedItem());
    EXPECT_EQ(manager.GetEquippedItemStatsByType(ItemStatType::Attack), 0.0f);
    EXPECT_EQ(manager.GetEquippedItem<WeaponItem>(), nullptr);
    EXPECT_TRUE(manager.GetAllItems<AbilityItem>().empty());
    EXPECT_FALSE(manager.HasItemByWeaponID(0));
    EXPECT_THROW(manager.AddWeaponItem(0), std::logic_error);
    Weapon::DefaultWeaponItem item;
    EXPECT_FALSE(manager.HasEquippedItem(item));
    EXPECT_THROW(manager.EquipItem(item), std::logic_error);
}

}  // namespace
}  // namespace Game::Items
