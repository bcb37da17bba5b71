/*
 * Checks the built-in weapon table, the short keys its records are written under, and how a
 * delivered text replaces that table. The tests on plain records construct a config or weapon and
 * read it back directly or through FindWeaponConfig and GetTier, so they register no services. The
 * fixture tests go through RemoteConfigs instead, whose cached result would carry over from one
 * test to the next unless it is reset. Floats are compared with EXPECT_EQ, so a default has to be
 * the same float value, not merely a close one.
 */
#include "src/core/config/weapons/WeaponsConfig.h"

#include "src/core/config/RemoteConfigs.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/publisher/RecordingPublisher.h"
#include "platform/storage/JsonRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Game::Items::Weapon::Config
{
namespace
{

// The written form pins every constructor default together with the key it travels under.
TEST(WeaponsConfig, RecordDefaultsUnderTheirShortKeys)
{
    WeaponsConfig empty;
    // A default-constructed config already holds the built-in weapons, so the list is cleared to
    // leave just the two outer keys in the text.
    empty.WeaponConfigs.clear();
    EXPECT_EQ(Platform::JsonRecord::ToText(empty), R"({"E":false,"W":[]})");
    // Whole texts are compared, so key order and number form count too: a float zero is written
    // 0.0, an integer zero 0.
    EXPECT_EQ(Platform::JsonRecord::ToText(WeaponConfig{}),
              R"({"W":1,"N":"TestWeaponName","A":true,"G":768,"T":[],"C":[100,300,600,1125],"U":2,"I":[1,2,3,4,5],"S":0.0,"P":0.0})");
    // The three optional parts of a tier are written as null when unset, not left out.
    EXPECT_EQ(Platform::JsonRecord::ToText(WeaponTierConfig{}),
              R"({"V":"weapon_view_default","D":0.1,"E":0.0,"S":1,"B":1,"P":null,"M":null,"C":null,"O":0})");
    EXPECT_EQ(Platform::JsonRecord::ToText(WeaponSpreadConfig{}), R"({"A":0.0,"O":0.0,"H":0.0,"M":0})");
    EXPECT_EQ(Platform::JsonRecord::ToText(WeaponAmmoConfig{}), R"({"E":false,"S":0,"M":0,"R":0.0})");
    EXPECT_EQ(Platform::JsonRecord::ToText(WeaponChargeConfig{}), R"({"E":false,"S":0.0,"M":0.0,"T":0,"C":"","F":0,"H":""})");
}

TEST(WeaponsConfig, BuiltInWeapons)
{
    // Holds just the spread values that vary between weapons; CenterShift is compared with zero in
    // the loop.
    struct ExpectedSpread
    {
        float Angle, Range;
        WeaponSpreadMode Mode;
    };
    struct Case
    {
        std::int32_t Id;
        const char* Name;
        bool IsAvailable;
        std::int32_t LevelToUnlock;
        const char* ViewId;
        float Delay;
        std::int32_t BulletsPerShot, BulletTypeId;
        // An empty optional requires the tier to have no spread at all, which is not the same as a
        // spread full of zeros.
        std::optional<ExpectedSpread> Spread;
        bool HasAmmo, HasCharge;
        std::int32_t SpawnObjectId;
    };
    using enum WeaponSpreadMode;
    // Weapon 0 is left out because it has no tiers and the loop needs Tiers[0]. Some rows are
    // variants of others: weapon 6 repeats the view, the 16 bullets and the spread of weapon 4,
    // but has half its delay, 0.375 against 0.75, and is not available.
    const Case cases[] = {
        {1, "TestMiniGun", true, 2, "weapon_view_minigun", 0.01f, 1, 1, ExpectedSpread{0.0f, 0.4f, Random}, true, false, 0},
        {2, "TestBFG", true, 3, "weapon_view_bfg", 0.05f, 1, 1, std::nullopt, false, true, 0},
        {3, "TestBFG_Charged", false, 2, "weapon_view_bfg", 0.5f, 5, 2, ExpectedSpread{45.0f, 0.0f, Straight}, false, false, 0},
        {4, "Test_Shotgun", true, 5, "weapon_view_shotgun", 0.75f, 16, 3, ExpectedSpread{60.0f, 0.1f, Random}, false, true, 0},
        {5, "Test_Shotgun_Ricochet", true, 6, "weapon_view_saw", 0.5f, 2, 4, ExpectedSpread{120.0f, 0.05f, Straight}, false, false, 2},
        {6, "Test_Shotgun_SpeedUp", false, 2, "weapon_view_shotgun", 0.375f, 16, 6, ExpectedSpread{60.0f, 0.1f, Random}, false, false, 0},
    };
    const WeaponsConfig config;
    EXPECT_FALSE(config.WeaponsEnabled);
    // Six rows above plus weapon 0. A weapon added to the table fails here until the count, and
    // with it the cases, are brought up to date.
    ASSERT_EQ(config.WeaponConfigs.size(), 7u);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // Entries are found by id, so their position in the table is not checked.
        const WeaponConfig* weapon = config.FindWeaponConfig(c.Id);
        ASSERT_NE(weapon, nullptr);
        EXPECT_EQ(weapon->Name, c.Name);
        EXPECT_EQ(weapon->IsAvailable, c.IsAvailable);
        EXPECT_EQ(weapon->LevelToUnlock, c.LevelToUnlock);
        // What every entry keeps from the weapon constructor.
        EXPECT_EQ(weapon->Category, WeaponCategory::MiniGun);
        // The extra parentheses keep the macro from splitting the braced list at its commas.
        EXPECT_EQ(weapon->UpgradeCosts, (std::vector<std::int32_t>{100, 300, 600, 1125}));
        EXPECT_EQ(weapon->ImprovementsLevelUnlock, (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
        EXPECT_EQ(weapon->StartStat, 0.0f);
        EXPECT_EQ(weapon->UpgradeStat, 0.0f);

        ASSERT_EQ(weapon->Tiers.size(), 1u);
        const WeaponTierConfig& tier = weapon->Tiers[0];
        EXPECT_EQ(tier.ViewId, c.ViewId);
        EXPECT_EQ(tier.DelayBetweenShoots, c.Delay);
        EXPECT_EQ(tier.CannonMoveSpeedToShoot, 0.0f);
        EXPECT_EQ(tier.BulletsPerShot, c.BulletsPerShot);
        EXPECT_EQ(tier.BulletTypeId, c.BulletTypeId);
        EXPECT_EQ(tier.SpawnObjectId, c.SpawnObjectId);
        // Presence is asserted first, so the dereferences below are reached only when both sides
        // hold a spread.
        ASSERT_EQ(tier.Spread.has_value(), c.Spread.has_value());
        if (c.Spread.has_value())
        {
            EXPECT_EQ(tier.Spread->Angle, c.Spread->Angle);
            EXPECT_EQ(tier.Spread->HorizontalRange, c.Spread->Range);
            EXPECT_EQ(tier.Spread->Mode, c.Spread->Mode);
            EXPECT_EQ(tier.Spread->CenterShift, 0.0f);
        }
        EXPECT_EQ(tier.Ammo.has_value(), c.HasAmmo);
        EXPECT_EQ(tier.Charge.has_value(), c.HasCharge);
    }
}

TEST(WeaponsConfig, DefaultCannonCarriesNoTiers)
{
    const WeaponsConfig config;
    const WeaponConfig* cannon = config.FindWeaponConfig(0);
    ASSERT_NE(cannon, nullptr);
    EXPECT_EQ(cannon->Name, "DefaultCannon");
    EXPECT_TRUE(cannon->IsAvailable);
    EXPECT_TRUE(cannon->Tiers.empty());
    // The cannon replaces the default five improvement levels with a single one.
    EXPECT_EQ(cannon->ImprovementsLevelUnlock, std::vector<std::int32_t>{1});
    // With no tiers there is nothing to clamp to, so even index 0 gives null. Callers have to
    // check the result for this weapon.
    for (const std::int32_t index : {-1, 0, 1, 4})
        EXPECT_EQ(cannon->GetTier(index), nullptr) << index;
}

TEST(WeaponsConfig, MagazineAndChargesOfTheBuiltInWeapons)
{
    const WeaponsConfig config;
    const WeaponAmmoConfig& ammo = *config.FindWeaponConfig(1)->Tiers[0].Ammo;
    EXPECT_TRUE(ammo.IsEnabled);
    EXPECT_EQ(ammo.StartAmount, 100);
    EXPECT_EQ(ammo.MaxAmount, 100);
    EXPECT_EQ(ammo.ReloadTime, 2.0f);

    struct Case
    {
        std::int32_t WeaponId;
        WeaponChargeRefillType RefillType;
        const char* RefillText;
        const char* EffectText;
    };
    // Refill and effect settings are held as plain text and compared as such. The 'I' numbers in
    // the effect texts, 3 and 6, equal the ids of the two built-in weapons marked not available.
    const Case cases[] = {
        {2, WeaponChargeRefillType::HitChargeDrop, "{'I':'drop_BFG','C':0.25,'A':5.0}", "{'I':3,'D':5.0}"},
        {4, WeaponChargeRefillType::None, "", "{'I':6,'D':10.0}"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.WeaponId);
        const WeaponChargeConfig& charge = *config.FindWeaponConfig(c.WeaponId)->Tiers[0].Charge;
        EXPECT_TRUE(charge.IsEnabled);
        EXPECT_EQ(charge.StartAmount, 0.0f);
        EXPECT_EQ(charge.MaxAmount, 100.0f);
        EXPECT_EQ(charge.ChargeRefillType, c.RefillType);
        EXPECT_EQ(charge.ChargeRefillConfig, c.RefillText);
        EXPECT_EQ(charge.ChargeEffectType, WeaponChargeEffectType::GunSwitch);
        EXPECT_EQ(charge.ChargeEffectConfig, c.EffectText);
    }
}

TEST(WeaponsConfig, LookupTakesTheFirstEntryWithTheId)
{
    WeaponsConfig config;
    config.WeaponConfigs.push_back(WeaponConfig{});  // a second weapon 1
    config.WeaponConfigs.back().Name = "Later";
    // A default WeaponConfig has Id 1, so the list now holds that id twice, and the earlier,
    // built-in entry wins.
    EXPECT_EQ(config.FindWeaponConfig(1)->Name, "TestMiniGun");
    // The built-in ids run from 0 to 6. An unknown id gives null; unlike a tier index, it is not
    // clamped.
    EXPECT_EQ(config.FindWeaponConfig(7), nullptr);
    EXPECT_EQ(config.FindWeaponConfig(-1), nullptr);
}

TEST(WeaponConfig, TierIndexIsClampedIntoTheTable)
{
    WeaponConfig weapon;
    for (const char* viewId : {"first", "second", "third"})
        weapon.Tiers.push_back(WeaponTierConfig{.ViewId = viewId});
    struct Case
    {
        std::int32_t Index;
        const char* ViewId;
    };
    // With three tiers the valid indexes are 0 to 2: 3 and INT32_MAX fall back to 2, while -1 and
    // INT32_MIN rise to 0.
    const Case cases[] = {{-1, "first"}, {0, "first"}, {1, "second"}, {2, "third"}, {3, "third"}, {INT32_MAX, "third"}, {INT32_MIN, "first"}};
    for (const Case& c : cases)
    {
        const WeaponTierConfig* tier = weapon.GetTier(c.Index);
        ASSERT_NE(tier, nullptr) << c.Index;
        EXPECT_EQ(tier->ViewId, c.ViewId) << c.Index;
    }
}

TEST(WeaponConfig, ItemPropertiesAnswerFromTheFields)
{
    WeaponConfig weapon;
    weapon.LevelToUnlock = 9;
    weapon.StartStat = 1.5f;
    weapon.UpgradeStat = 0.25f;
    weapon.ImprovementsLevelUnlock = {2, 4};
    // Reading through the base type checks the answers that callers get when they know the weapon
    // only as an item.
    const AWeaponConfig& item = weapon;
    // Addresses are compared, so the getter must return a reference to the weapon's own vector,
    // not a copy with equal contents.
    EXPECT_EQ(&item.UpgradePrices(), &weapon.UpgradeCosts);
    EXPECT_EQ(item.UserLevelToUnlock(), 9);
    EXPECT_EQ(item.WeaponImprovementsLevelUnlocked(), (std::vector<std::int32_t>{2, 4}));
    EXPECT_EQ(item.StartStatValue(), 1.5f);
    EXPECT_EQ(item.UpgradeStatRatio(), 0.25f);
}

TEST(WeaponConfig, UpgradePriceByLevelAndNoPurchaseFromAnEmptyTable)
{
    struct Case
    {
        std::vector<std::int32_t> Prices;
        std::int32_t Level;
        std::optional<std::int32_t> Price;
    };
    // Levels count from one, so level 2 takes the second price, 300. Levels below one take the
    // first price. INT32_MIN is among them because subtracting one from it would overflow. An
    // empty table gives no price at all, which differs from a price of zero.
    const Case cases[] = {
        {{100, 300, 600, 1125}, 1, 100},
        {{100, 300, 600, 1125}, 2, 300},
        {{100, 300, 600, 1125}, 4, 1125},
        {{100, 300, 600, 1125}, 5, 1125},  // past the table: its last entry
        {{100, 300, 600, 1125}, INT32_MAX, 1125},
        {{100, 300, 600, 1125}, 0, 100},
        {{100, 300, 600, 1125}, INT32_MIN, 100},
        {{}, 1, std::nullopt},
        {{}, 3, std::nullopt},
    };
    for (const Case& c : cases)
    {
        WeaponConfig weapon;
        weapon.UpgradeCosts = c.Prices;
        EXPECT_EQ(weapon.GetUpgradePrice(c.Level), c.Price) << "level " << c.Level << " of " << c.Prices.size() << " prices";
    }
}

// Tests set the publisher's text before their first GetItemOrDefault call, since a result cached
// earlier would hide it.
struct DeliveredWeaponsFixture : ::testing::Test
{
    Platform::Runtime runtime;
    Platform::RecordingPublisher publisher;
    Platform::LogCapture log;

    void SetUp() override
    {
        ::Game::Config::RemoteConfigs::ResetCacheForTests();
        runtime.SetService<Platform::PublisherService>(&publisher);
    }
    // The runtime was given a pointer to the publisher member, so it is cleared before the fixture
    // is destroyed. The reset keeps a delivered table out of later tests.
    void TearDown() override
    {
        ::Game::Config::RemoteConfigs::ResetCacheForTests();
        runtime.SetService<Platform::PublisherService>(nullptr);
    }
};

TEST_F(DeliveredWeaponsFixture, NothingDeliveredGivesTheBuiltInTable)
{
    const WeaponsConfig& config = ::Game::Config::RemoteConfigs::GetItemOrDefault<WeaponsConfig>();
    EXPECT_FALSE(config.WeaponsEnabled);
    EXPECT_EQ(config.WeaponConfigs.size(), 7u);
}

// A delivered table replaces the built-in one whole; each entry starts from the record constructors.
TEST_F(DeliveredWeaponsFixture, DeliveredTableReplacesTheBuiltInOne)
{
    // A letter's meaning depends on its level: the outer 'W' is the weapon list and the inner one
    // an id, while 'M' is a tier's ammo and, inside that, its maximum.
    publisher.SetRemoteConfigText("WeaponsConfig", "{'E':true,'W':[{'W':9,'U':4,'T':[{'B':2,'M':{'E':true,'M':30}}]},"
                                                   "{'Id':3,'Name':'field names are not keys','X':1}]}");
    const WeaponsConfig& config = ::Game::Config::RemoteConfigs::GetItemOrDefault<WeaponsConfig>();
    EXPECT_TRUE(config.WeaponsEnabled);
    ASSERT_EQ(config.WeaponConfigs.size(), 2u);
    // The built-in table has a weapon 2, so null here shows that the two tables are not merged.
    EXPECT_EQ(config.FindWeaponConfig(2), nullptr);

    const WeaponConfig* weapon = config.FindWeaponConfig(9);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->Name, "TestWeaponName");
    EXPECT_EQ(weapon->LevelToUnlock, 4);
    EXPECT_EQ(weapon->UpgradeCosts, (std::vector<std::int32_t>{100, 300, 600, 1125}));
    const WeaponTierConfig* tier = weapon->GetTier(0);
    ASSERT_NE(tier, nullptr);
    EXPECT_EQ(tier->ViewId, "weapon_view_default");
    EXPECT_EQ(tier->BulletTypeId, 2);
    EXPECT_FALSE(tier->Spread.has_value());
    ASSERT_TRUE(tier->Ammo.has_value());
    EXPECT_TRUE(tier->Ammo->IsEnabled);
    EXPECT_EQ(tier->Ammo->MaxAmount, 30);
    // The start amount keeps its own default of 0 and does not follow the delivered maximum of 30.
    EXPECT_EQ(tier->Ammo->StartAmount, 0);

    // None of this entry's keys is a short key, so the entry still counts but holds nothing except
    // defaults, including id 1.
    const WeaponConfig& unkeyed = config.WeaponConfigs[1];
    EXPECT_EQ(unkeyed.Id, 1);
    EXPECT_EQ(unkeyed.Name, "TestWeaponName");
    // Unknown keys are passed over without a log line.
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace Game::Items::Weapon::Config
