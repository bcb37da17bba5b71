/*
 * Tests the item model for abilities and weapons: which class a creator makes, which configuration
 * the item gets, and how level and configuration yield opened tiers, stats and prices.
 * Configuration texts are set on a recording publisher that the fixture installs as a service, and
 * they must be in place before the item is created. Without a text, the abilities fall back on
 * built-in defaults. The remaining tests cover upgrading, cloning and the kinds of data an item
 * will hold.
 */
#include "src/items/model/AbilityData.h"
#include "src/items/model/AbilityItem.h"
#include "src/items/model/AbilityItemCreator.h"
#include "src/items/model/BarrierConfig.h"
#include "src/items/model/BarrierItem.h"
#include "src/items/model/CustomWeaponItem.h"
#include "src/items/model/DefaultWeaponItem.h"
#include "src/items/model/LaserBeamConfig.h"
#include "src/items/model/LaserBeamItem.h"
#include "src/items/model/ShockWaveConfig.h"
#include "src/items/model/ShockWaveItem.h"
#include "src/items/model/TurretConfig.h"
#include "src/items/model/TurretItem.h"
#include "src/items/model/WeaponData.h"
#include "src/items/model/WeaponItemCreator.h"
#include "src/core/config/weapons/WeaponCategory.h"
#include "src/core/config/weapons/WeaponConfig.h"

#include "src/core/config/RemoteConfigs.h"

#include "platform/core/Runtime.h"
#include "platform/publisher/RecordingPublisher.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <stdexcept>
#include <typeinfo>
#include <vector>

namespace Game::Items
{
namespace
{

using Ability::AbilityType;
using Tiers = std::vector<std::int32_t>;

// Remote configuration is cached for the run; each test starts from a fresh cache and its own texts.
struct ItemModel : ::testing::Test
{
    ItemModel()
    {
        // Clearing before and after each test keeps configurations parsed from one test's texts
        // out of the next.
        Config::RemoteConfigs::ResetCacheForTests();
        runtime.SetService<Platform::PublisherService>(&publisher);
    }
    ~ItemModel() override { Config::RemoteConfigs::ResetCacheForTests(); }

    // Writes the level straight into the data instead of upgrading step by step, so tests can also
    // use levels such as 0.
    std::unique_ptr<Ability::AbilityItem> AbilityAt(AbilityType type, std::int32_t level)
    {
        std::unique_ptr<Ability::AbilityItem> item = Ability::AbilityItemCreator().CreateAbility(type);
        item->Data().Level = level;
        return item;
    }

    Platform::Runtime runtime;
    Platform::RecordingPublisher publisher;
};

TEST_F(ItemModel, AbilityCreatorMakesEachAbilityWithItsOwnConfiguration)
{
    struct Case
    {
        AbilityType Type;
        // A reference, since type_info objects cannot be copied.
        const std::type_info& Class;
        std::int32_t LevelToUnlock;
        Tiers Prices;
    };
    // No text is delivered in this test, so these levels and prices are the defaults of each
    // configuration class.
    const Case cases[] = {
        {AbilityType::ShockWave, typeid(Accessory::ShockWaveItem), 41, {100, 300, 600, 1125}},
        {AbilityType::Barrier, typeid(Accessory::BarrierItem), 31, {100, 250, 675, 1250}},
        {AbilityType::Laser, typeid(Accessory::LaserBeamItem), 21, {50, 150, 500, 1000}},
        {AbilityType::Turret, typeid(Accessory::TurretItem), 51, {100, 400, 750, 1375}},
    };
    for (const Case& c : cases)
    {
        const std::unique_ptr<Ability::AbilityItem> item = Ability::AbilityItemCreator().CreateAbility(c.Type);
        SCOPED_TRACE(static_cast<int>(c.Type));
        // Applied to a reference to a polymorphic base, typeid gives the class of the actual
        // object, which is what the creator has to get right.
        const IItem& asItem = *item;
        EXPECT_EQ(typeid(asItem), c.Class);
        EXPECT_EQ(item->Type(), c.Type);
        EXPECT_EQ(item->ItemType(), ItemType::Accessory);
        EXPECT_EQ(item->ItemStatType(), ItemStatType::Attack);
        const auto* data = dynamic_cast<const Ability::AbilityData*>(&item->Data());
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->ItemType, ItemType::Accessory);
        EXPECT_EQ(data->Level, 1);
        EXPECT_EQ(data->AbilityType, c.Type);
        ASSERT_NE(item->Config(), nullptr) << "Init takes the configuration";
        EXPECT_EQ(item->Config()->UserLevelToUnlock(), c.LevelToUnlock);
        EXPECT_EQ(item->Config()->UpgradePrices(), c.Prices);
        EXPECT_EQ(item->Config()->AbilityImprovementsLevelUnlocked(), (Tiers{1, 2, 3, 4, 5}));
        // With the default configuration the stat is zero; it takes delivered values to make it
        // grow.
        EXPECT_EQ(item->GetItemStat(), 0.0f);
    }
    // Neither the None value nor a number outside the enum gives an item: both throw instead of
    // returning null.
    EXPECT_THROW(Ability::AbilityItemCreator().CreateAbility(AbilityType::None), std::out_of_range);
    EXPECT_THROW(Ability::AbilityItemCreator().CreateAbility(static_cast<AbilityType>(9)), std::out_of_range);
}

TEST_F(ItemModel, OpenedTiersAreEveryThresholdAtMostTheLevel)
{
    struct Case
    {
        const char* Thresholds;  // the laser's delivered "I", or null for the defaults 1..5
        std::int32_t Level;
        Tiers Opened;
    };
    // The results are positions in the threshold list, not levels. For [2, 9, 1] at level 2,
    // positions 0 and 2 qualify because 2 and 1 are at most 2, and position 1 with 9 does not.
    const Case cases[] = {
        {nullptr, 1, {0}},
        {nullptr, 3, {0, 1, 2}},
        {nullptr, 5, {0, 1, 2, 3, 4}},
        {nullptr, 7, {0, 1, 2, 3, 4}},
        {nullptr, 0, {}},
        {"[2, 9, 1]", 2, {0, 2}},  // a higher entry does not stop the scan
        {"[]", 4, {}},
    };
    for (const Case& c : cases)
    {
        // Needed in every round: the configuration is cached, so without this the later cases
        // would still see the first one's thresholds.
        Config::RemoteConfigs::ResetCacheForTests();
        if (c.Thresholds != nullptr)
            publisher.SetRemoteConfigText("LaserBeamConfig", std::string("{\"I\":") + c.Thresholds + "}");
        else
            publisher.ClearRemoteConfigText("LaserBeamConfig");
        const auto item = AbilityAt(AbilityType::Laser, c.Level);
        SCOPED_TRACE(c.Level);
        EXPECT_EQ(item->GetOpenedImprovements(), c.Opened);
        // On a new item the selected tiers are the same as the opened ones.
        EXPECT_EQ(item->GetSelectedImprovements(), c.Opened);
    }
}

TEST_F(ItemModel, ItemStatGrowsByTheConfiguredRatioPerLevel)
{
    publisher.SetRemoteConfigText("BarrierConfig", "{'S': 1.5, 'P': 0.25}");
    const auto item = AbilityAt(AbilityType::Barrier, 4);
    // The stat is S plus P for every level, the first included: 1.5 + 4 * 0.25 = 2.5.
    EXPECT_FLOAT_EQ(item->GetItemStat(), 2.5f);
}

TEST(AAbilityConfig, UpgradePriceIsTheEntryBeforeTheLevelAndThenTheLast)
{
    Ability::ShockWaveConfig config;  // 100, 300, 600, 1125
    struct Case
    {
        std::int32_t Level;
        std::int32_t Price;
    };
    // The price sits at position level - 1, held within the table: level 2 gives 300, levels from
    // 4 up give the last entry, and 0 or less the first. The smallest integer is included because
    // subtracting 1 from it would overflow.
    const Case cases[] = {{1, 100}, {2, 300}, {3, 600}, {4, 1125}, {5, 1125}, {40, 1125}, {0, 100}, {-7, 100},
                          {std::numeric_limits<std::int32_t>::min(), 100}};
    for (const Case& c : cases)
        EXPECT_EQ(config.GetUpgradePrice(c.Level), std::optional<std::int32_t>(c.Price)) << c.Level;

    config.UpgradeCosts.clear();
    EXPECT_EQ(config.GetUpgradePrice(2), std::nullopt) << "no price table, nothing to buy";
}

TEST_F(ItemModel, UpgradeAddsOneLevelAndStopsAtTheLargestLevel)
{
    const auto item = AbilityAt(AbilityType::Turret, 1);
    item->UpgradeItem();
    EXPECT_EQ(item->Data().Level, 2);
    // One more level would overflow here, so the upgrade has to leave the value as it is.
    item->Data().Level = std::numeric_limits<std::int32_t>::max();
    item->UpgradeItem();
    EXPECT_EQ(item->Data().Level, std::numeric_limits<std::int32_t>::max());
}

TEST_F(ItemModel, WeaponCreatorMakesTheDefaultCannonForIdZeroWithItsOwnEntry)
{
    // Id 0 is the one that selects the default class; ids 4 and 1 in the next test go through the
    // delivered table.
    const std::unique_ptr<Weapon::WeaponItem> item = Weapon::WeaponItemCreator().CreateWeapon(0);
    const IItem& asItem = *item;
    ASSERT_EQ(typeid(asItem), typeid(Weapon::DefaultWeaponItem));
    EXPECT_EQ(item->ItemType(), ItemType::Weapon);
    EXPECT_EQ(item->ItemStatType(), ItemStatType::None);
    const auto& data = dynamic_cast<const Weapon::Data::WeaponData&>(item->Data());
    EXPECT_EQ(data.ItemType, ItemType::Weapon);
    EXPECT_EQ(data.Level, 1);
    EXPECT_EQ(data.WeaponID, 0);

    const Weapon::Config::WeaponConfig* config = item->Config();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->Id, 0);
    EXPECT_EQ(config->Category, Weapon::Config::WeaponCategory::Default);
    EXPECT_TRUE(config->Tiers.empty());
    EXPECT_TRUE(config->ImprovementsLevelUnlock.empty());
    EXPECT_EQ(config->UpgradeCosts, (Tiers{100, 300, 600, 1125})) << "the rest keeps the entry's constructor values";
    EXPECT_EQ(config->Name, "TestWeaponName");
    // A high level opens nothing, because this weapon's list of unlock levels is empty.
    item->Data().Level = 9;
    EXPECT_TRUE(item->GetOpenedImprovements().empty());
    EXPECT_EQ(item->GetItemStat(), 0.0f);

    const std::unique_ptr<IItem> copy = item->Clone();
    // Clone returns the base interface, hence the cast to reach the weapon's configuration.
    EXPECT_EQ(static_cast<const Weapon::WeaponItem&>(*copy).Config()->Id, 0) << "a copy carries its own entry";
}

TEST_F(ItemModel, ConfigurableWeaponTakesItsEntryFromTheDeliveredTable)
{
    // The outer W is the table and the inner W the weapon's id. At level 3 the thresholds 1 and 3
    // are both met, and the stat is 2.0 + 3 * 0.5 = 3.5.
    publisher.SetRemoteConfigText("WeaponsConfig", "{'W': [{'W': 4, 'I': [1, 3], 'S': 2.0, 'P': 0.5}]}");
    const std::unique_ptr<Weapon::WeaponItem> delivered = Weapon::WeaponItemCreator().CreateWeapon(4);
    const IItem& asItem = *delivered;
    ASSERT_EQ(typeid(asItem), typeid(Weapon::CustomWeaponItem));
    ASSERT_NE(delivered->Config(), nullptr);
    EXPECT_EQ(delivered->Config()->Id, 4);
    delivered->Data().Level = 3;
    EXPECT_EQ(delivered->GetOpenedImprovements(), (Tiers{0, 1}));
    EXPECT_FLOAT_EQ(delivered->GetItemStat(), 3.5f);

    // A weapon without an entry is still created and keeps its id, but its configuration is null.
    // Callers must check for that, while tiers and stat fall back to empty and zero.
    const std::unique_ptr<Weapon::WeaponItem> missing = Weapon::WeaponItemCreator().CreateWeapon(1);
    EXPECT_EQ(missing->Config(), nullptr) << "the delivered table has no weapon 1";
    EXPECT_EQ(missing->WeaponID(), 1);
    EXPECT_TRUE(missing->GetOpenedImprovements().empty());
    EXPECT_EQ(missing->GetItemStat(), 0.0f);
}

TEST_F(ItemModel, ItemsHoldOnlyDataOfTheirKind)
{
    const auto ability = AbilityAt(AbilityType::Laser, 1);
    EXPECT_THROW(ability->SetData(std::make_unique<Weapon::Data::WeaponData>(2, 1)), std::invalid_argument);
    // The plain base class is refused as well: data has to be of the item's own kind, not merely
    // some item data.
    EXPECT_THROW(ability->SetData(std::make_unique<ItemData>()), std::invalid_argument);
    EXPECT_THROW(ability->SetData(nullptr), std::invalid_argument);
    ability->SetData(std::make_unique<Ability::AbilityData>(4, AbilityType::Laser));
    // After three refusals, matching data is taken over and replaces the old, so the level is now
    // 4.
    EXPECT_EQ(ability->Data().Level, 4);

    Weapon::DefaultWeaponItem weapon;
    // The rule holds the other way round too: a weapon refuses ability data.
    EXPECT_THROW(weapon.SetData(std::make_unique<Ability::AbilityData>(2, AbilityType::Laser)), std::invalid_argument);
}

}  // namespace
}  // namespace Game::Items
