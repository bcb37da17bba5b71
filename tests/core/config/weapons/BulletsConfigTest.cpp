/*
 * Pins the bullet records: their JSON form, the six built-in bullets, and what a delivered table
 * does to them. A BulletsConfig built by its constructor already holds the built-in bullets, and
 * FindBulletConfig looks them up by id. One test ties the table to the weapons, whose tiers refer
 * to bullets by that id. The last test reads a table through RemoteConfigs and so needs a
 * publisher in the runtime and a cleared cache.
 */
#include "src/core/config/weapons/BulletsConfig.h"
#include "src/core/config/weapons/DirectionalBulletModeConfig.h"
#include "src/core/config/weapons/WeaponsConfig.h"

#include "src/core/config/RemoteConfigs.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/publisher/RecordingPublisher.h"
#include "platform/storage/JsonRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace Game::Items::Weapon::Config
{
namespace
{

using Bullet::BulletConfig;
using Bullet::BulletHitEffectType;
using Bullet::BulletMoveMode;

TEST(BulletsConfig, RecordDefaultsUnderTheirShortKeys)
{
    // The move mode is present in a bare bullet while the lifetime is null, so only the lifetime
    // can be absent. The mode's own settings travel as text inside a string, written with single
    // quotes.
    EXPECT_EQ(Platform::JsonRecord::ToText(BulletConfig{}),
              R"({"I":0,"V":"bullet_view_default","D":1.0,"P":0.0,"F":"{fp} * {dm}","L":null,"M":{"M":0,"R":0,"C":"{'S':30.0}"},"H":[]})");
    EXPECT_EQ(Platform::JsonRecord::ToText(Bullet::BulletLifetimeConfig{}), R"({"E":false,"S":0.0,"F":0.0})");
    EXPECT_EQ(Platform::JsonRecord::ToText(Bullet::BulletHitEffectConfig{}), R"({"T":0,"C":""})");
    EXPECT_EQ(Platform::JsonRecord::ToText(Bullet::DirectionalBulletModeConfig{}), R"({"S":1.0})");
    BulletsConfig empty;
    // The constructor fills the list with the built-in bullets, so it is emptied to show the bare
    // form of the table.
    empty.BulletsConfigs.clear();
    EXPECT_EQ(Platform::JsonRecord::ToText(empty), R"({"B":[]})");
}

TEST(BulletsConfig, BuiltInBullets)
{
    // One row for each built-in bullet. HasLifetime and IsDestroyedOnHit stand for whole groups of
    // expected values, which the loop spells out.
    struct Case
    {
        std::int32_t Id;
        const char* ViewId;
        float BaseDamage, PushForce;
        bool HasLifetime;
        const char* MoveText;
        std::int32_t Ricochets;
        bool IsDestroyedOnHit;
    };
    // Only the two shotgun pellets push the balls they hit.
    const Case cases[] = {
        {1, "bullet_view_default", 1.0f, 0.0f, false, "{'S':30.0}", 0, true},
        {2, "bullet_view_bfg", 25.0f, 0.0f, false, "{'S':25.0}", 0, false},
        {3, "bullet_view_shotgun", 4.0f, 0.12f, true, "{'S':50.0}", 0, false},
        {4, "bullet_view_saw", 16.0f, 0.0f, false, "{'S':25.0}", 3, true},
        {5, "bullet_view_rotary_saw", 2.0f, 0.0f, false, "{'S':25.0}", 0, true},
        {6, "bullet_view_shotgun", 2.0f, 0.12f, true, "{'S':50.0}", 0, false},
    };
    const BulletsConfig config;
    ASSERT_EQ(config.BulletsConfigs.size(), 6u);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Id);
        const BulletConfig* bullet = config.FindBulletConfig(c.Id);
        ASSERT_NE(bullet, nullptr);
        EXPECT_EQ(bullet->ViewId, c.ViewId);
        EXPECT_EQ(bullet->BaseDamage, c.BaseDamage);
        EXPECT_EQ(bullet->PushForce, c.PushForce);
        EXPECT_EQ(bullet->DamageFormula, "{fp} * {dm}");
        // Fatal, because the lifetime is dereferenced below when the row expects one.
        ASSERT_EQ(bullet->Lifetime.has_value(), c.HasLifetime);
        if (c.HasLifetime)
        {
            EXPECT_TRUE(bullet->Lifetime->IsEnabled);
            EXPECT_EQ(bullet->Lifetime->MinDuration, 0.01f);
            EXPECT_EQ(bullet->Lifetime->MaxDuration, 0.17f);
        }
        // All the built-in bullets move in the same mode and differ only in the speed text and the
        // number of ricochets.
        EXPECT_EQ(bullet->MoveMode.Mode, BulletMoveMode::Directional);
        EXPECT_EQ(bullet->MoveMode.ConfigText, c.MoveText);
        EXPECT_EQ(bullet->MoveMode.RicochetsCount, c.Ricochets);
        if (c.IsDestroyedOnHit)
        {
            // The list must hold exactly the destroy effect. Bullets with an empty list, such as
            // the bfg bullet with id 2, have no effect on hit in their configuration.
            ASSERT_EQ(bullet->HitEffects.size(), 1u);
            EXPECT_EQ(bullet->HitEffects[0].Type, BulletHitEffectType::Destroy);
            EXPECT_EQ(bullet->HitEffects[0].ConfigText, "");
        }
        else
            EXPECT_TRUE(bullet->HitEffects.empty());
    }
    // The ids run from 1 to 6, so 0 and 7 lie just outside. An unknown id gives null, and callers
    // have to check for it.
    EXPECT_EQ(config.FindBulletConfig(0), nullptr);
    EXPECT_EQ(config.FindBulletConfig(7), nullptr);
}

// Every tier of the built-in weapons fires a bullet the built-in bullets table has.
TEST(BulletsConfig, EveryBuiltInTierFindsItsBullet)
{
    const WeaponsConfig weapons;
    const BulletsConfig bullets;
    // Guards the link between two separately built tables: removing a bullet or changing its id
    // would leave a tier pointing at nothing.
    for (const WeaponConfig& weapon : weapons.WeaponConfigs)
    {
        for (const WeaponTierConfig& tier : weapon.Tiers)
            EXPECT_NE(bullets.FindBulletConfig(tier.BulletTypeId), nullptr) << "weapon " << weapon.Id;
    }
}

// Resets the shared cache on both sides of the test and takes the publisher out of the runtime
// before the publisher is destroyed.
struct DeliveredBulletsFixture : ::testing::Test
{
    Platform::Runtime runtime;
    Platform::RecordingPublisher publisher;
    Platform::LogCapture log;

    void SetUp() override
    {
        ::Game::Config::RemoteConfigs::ResetCacheForTests();
        runtime.SetService<Platform::PublisherService>(&publisher);
    }
    void TearDown() override
    {
        ::Game::Config::RemoteConfigs::ResetCacheForTests();
        runtime.SetService<Platform::PublisherService>(nullptr);
    }
};

// The move mode is created by the bullet constructor, so keys a remote entry leaves out keep its values;
// the hit-effect list takes the entries given.
TEST_F(DeliveredBulletsFixture, RemoteEntriesKeepTheConstructorMoveMode)
{
    // The nested settings need escaped quotes: the C++ literal yields \'S\' in the delivered text,
    // which keeps the inner quotes from ending the outer string. Bullet 7 omits the move mode, 8
    // gives only its ricochets and 9 only its settings text.
    publisher.SetRemoteConfigText("BulletsConfig", "{'B':[{'I':7,'D':3.5},{'I':8,'M':{'R':2}},{'I':9,'M':{'C':'{\\'S\\':12.0}'},"
                                                   "'H':[{'T':1},{'T':0,'C':'x'}]}]}");
    // The name is spelled from the global scope because Config alone would mean
    // Game::Items::Weapon::Config here.
    const BulletsConfig& config = ::Game::Config::RemoteConfigs::GetItemOrDefault<BulletsConfig>();
    ASSERT_EQ(config.BulletsConfigs.size(), 3u);
    // The delivered list replaces the built-in one, so bullet 1 is gone and only the three
    // delivered entries remain.
    EXPECT_EQ(config.FindBulletConfig(1), nullptr);

    const BulletConfig& plain = *config.FindBulletConfig(7);
    EXPECT_EQ(plain.BaseDamage, 3.5f);
    EXPECT_EQ(plain.MoveMode.Mode, BulletMoveMode::Directional);
    EXPECT_EQ(plain.MoveMode.ConfigText, "{'S':30.0}");
    EXPECT_TRUE(plain.HitEffects.empty());

    const BulletConfig& bouncing = *config.FindBulletConfig(8);
    // The nested object was read over the existing move mode: "R" became 2 and the default speed
    // text stayed.
    EXPECT_EQ(bouncing.MoveMode.RicochetsCount, 2);
    EXPECT_EQ(bouncing.MoveMode.ConfigText, "{'S':30.0}");

    const BulletConfig& fast = *config.FindBulletConfig(9);
    EXPECT_EQ(fast.MoveMode.ConfigText, "{'S':12.0}");
    EXPECT_EQ(fast.MoveMode.RicochetsCount, 0);
    // Both effects are kept in the order given. Type 1 is the destroy effect, and the second entry
    // keeps its own settings text.
    ASSERT_EQ(fast.HitEffects.size(), 2u);
    EXPECT_EQ(fast.HitEffects[0].Type, BulletHitEffectType::Destroy);
    EXPECT_EQ(fast.HitEffects[1].ConfigText, "x");
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace Game::Items::Weapon::Config
