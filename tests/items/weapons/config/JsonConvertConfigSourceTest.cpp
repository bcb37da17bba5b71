/*
 * Feeds texts to JsonConvertConfigSource and checks the records that come back. A readable text
 * overrides the constructor values of the keys it names, and an empty one leaves them all in place
 * without a word in the log. A text that is broken, of the wrong type, too long or too deep gives
 * a record of pure defaults and a logged error. The texts nested in the built-in weapon and bullet
 * tables are read too, so a slip in those tables shows up here.
 */
#include "src/items/weapons/config/JsonConvertConfigSource.h"

#include "src/core/config/weapons/BulletsConfig.h"
#include "src/core/config/weapons/DamageMultiplierWeaponChargeEffectConfig.h"
#include "src/core/config/weapons/DirectionalBulletModeConfig.h"
#include "src/core/config/weapons/GunSwitchWeaponChargeEffectConfig.h"
#include "src/core/config/weapons/HitAccuracyWeaponRefillConfig.h"
#include "src/core/config/weapons/HitDropWeaponChargeRefillConfig.h"
#include "src/core/config/weapons/WeaponsConfig.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace Game::Items::Weapon::Config
{
namespace
{

using Bullet::DirectionalBulletModeConfig;

struct JsonConvertConfigSourceFixture : ::testing::Test
{
    JsonConvertConfigSource source;
    Platform::LogCapture log;

    // Matches the message only up to the opening quote, so it holds whatever text is quoted after
    // it.
    bool LoggedReadError(const char* recordName) const
    {
        return log.Contains(Platform::LogLevel::Error, std::string("[ConfigSource] The ") + recordName + " text \"");
    }
};

TEST_F(JsonConvertConfigSourceFixture, TextKeysOverConstructorValues)
{
    struct Case
    {
        const char* Text;
        std::int32_t WeaponId;
        float FireDelay, Duration;
    };
    const Case cases[] = {
        {"{'I':3,'D':5.0}", 3, 0.5f, 5.0f},  // no F: the default half-second delay
        {"{'I':6,'D':10.0}", 6, 0.5f, 10.0f},
        {R"({"I":4,"F":0.25})", 4, 0.25f, 5.0f},
        {"{'F':1,'Unknown':'x','WeaponId':9}", 3, 1.0f, 5.0f},  // field names are not keys
        {"", 3, 0.5f, 5.0f},
        {"  ", 3, 0.5f, 5.0f},
        {"null", 3, 0.5f, 5.0f},
        {"{}", 3, 0.5f, 5.0f},
    };
    for (const Case& c : cases)
    {
        const auto record = source.Get<GunSwitchWeaponChargeEffectConfig>(c.Text);
        EXPECT_EQ(record.WeaponId, c.WeaponId) << c.Text;
        EXPECT_EQ(record.FireDelay, c.FireDelay) << c.Text;
        EXPECT_EQ(record.Duration, c.Duration) << c.Text;
    }
    // Blank texts, null and an empty object count as having nothing to set, so none of the rows
    // may log anything.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(JsonConvertConfigSourceFixture, OtherRuleRecords)
{
    const auto drop = source.Get<HitDropWeaponChargeRefillConfig>("{'I':'drop_other','C':0.5}");
    EXPECT_EQ(drop.DropId, "drop_other");
    EXPECT_EQ(drop.DropChance, 0.5f);
    // C set only the chance; the amount was not named and keeps its default.
    EXPECT_EQ(drop.ChargeAmountByDrop, 5.0f);

    const auto accuracy = source.Get<HitAccuracyWeaponRefillConfig>("{'M':1.5}");
    EXPECT_EQ(accuracy.MultiplierPerHit, 1.5f);
    EXPECT_EQ(source.Get<HitAccuracyWeaponRefillConfig>("").MultiplierPerHit, 2.0f);

    // The same letter means another field in another record: D is the degradation speed here and
    // the duration in the gun switch record.
    const auto multiplier = source.Get<DamageMultiplierWeaponChargeEffectConfig>("{'D':10}");
    EXPECT_EQ(multiplier.ChargeToDamageFactor, 0.03f);
    EXPECT_EQ(multiplier.ChargeDegradationSpeed, 10.0f);
    EXPECT_TRUE(log.Lines().empty());
}

// Every nested text of the built-in tables reads without an error into the values it names.
TEST_F(JsonConvertConfigSourceFixture, BuiltInNestedTextsRead)
{
    const WeaponsConfig weapons;
    const WeaponChargeConfig& bfg = *weapons.FindWeaponConfig(2)->Tiers[0].Charge;
    const auto refill = source.Get<HitDropWeaponChargeRefillConfig>(bfg.ChargeRefillConfig);
    EXPECT_EQ(refill.DropId, "drop_BFG");
    EXPECT_EQ(refill.DropChance, 0.25f);
    EXPECT_EQ(refill.ChargeAmountByDrop, 5.0f);
    EXPECT_EQ(source.Get<GunSwitchWeaponChargeEffectConfig>(bfg.ChargeEffectConfig).WeaponId, 3);
    EXPECT_EQ(source.Get<GunSwitchWeaponChargeEffectConfig>(weapons.FindWeaponConfig(4)->Tiers[0].Charge->ChargeEffectConfig).Duration,
              10.0f);

    // Paired by index with BulletsConfigs, so a bullet added to or moved within that table needs
    // the same change here.
    const float speeds[] = {30.0f, 25.0f, 50.0f, 25.0f, 25.0f, 50.0f};
    const BulletsConfig bullets;
    for (std::size_t i = 0; i < bullets.BulletsConfigs.size(); ++i)
        EXPECT_EQ(source.Get<DirectionalBulletModeConfig>(bullets.BulletsConfigs[i].MoveMode.ConfigText).Speed, speeds[i]) << i;
    EXPECT_TRUE(log.Lines().empty());
}

// A text that does not read costs the record its tuning, never the game: defaults, and an error logged.
TEST_F(JsonConvertConfigSourceFixture, UnreadableTextGivesDefaultsAndAnError)
{
    const char* texts[] = {
        "{'I':3,'D':",           // cut short
        "{'I':'three'}",         // a text where a number belongs
        "{'I':3.5}",             // not a whole number
        "[3,5.0]",               // not an object
        "7",
        "{'I':3,'D':5.0}trailing",
    };
    for (const char* text : texts)
    {
        // Cleared for each text, so that an error left by the one before cannot satisfy the check.
        log.Clear();
        const auto record = source.Get<GunSwitchWeaponChargeEffectConfig>(text);
        EXPECT_EQ(record.WeaponId, 3) << text;
        EXPECT_EQ(record.FireDelay, 0.5f) << text;
        EXPECT_EQ(record.Duration, 5.0f) << text;
        EXPECT_TRUE(LoggedReadError("GunSwitchWeaponChargeEffectConfig")) << text;
    }
    // A half-read record is not handed out: the key read before the bad one is dropped too.
    log.Clear();
    EXPECT_EQ(source.Get<GunSwitchWeaponChargeEffectConfig>("{'I':9,'D':'long'}").WeaponId, 3);
    // The message names the key that failed and what it expected.
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "(D: expected a number); its defaults are used"));
}

TEST_F(JsonConvertConfigSourceFixture, OversizedAndDeepTextsAreRefused)
{
    // The padding alone is as long as the limit, so the 7 characters around it push the text over.
    // Apart from its length the text is well formed and would give a speed of 2.
    const std::string padding(JsonConvertConfigSource::MaxTextBytes, ' ');
    const std::string oversized = "{'S':" + padding + "2}";
    EXPECT_EQ(source.Get<DirectionalBulletModeConfig>(oversized).Speed, 1.0f);
    EXPECT_TRUE(LoggedReadError("DirectionalBulletModeConfig"));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "over the limit"));
    // The log quotes only the start of a refused text.
    for (const Platform::LogLine& line : log.Lines())
        EXPECT_LT(line.Text.size(), 400u);

    // The opening takes 5 characters and the end 2, so a padding of 7 less than the limit lands
    // exactly on it, and that length is still accepted.
    const std::string atTheSizeLimit = "{'S':" + std::string(JsonConvertConfigSource::MaxTextBytes - 7, ' ') + "2}";
    ASSERT_EQ(atTheSizeLimit.size(), JsonConvertConfigSource::MaxTextBytes);
    log.Clear();
    EXPECT_EQ(source.Get<DirectionalBulletModeConfig>(atTheSizeLimit).Speed, 2.0f);
    EXPECT_TRUE(log.Lines().empty());

    // The object is one level, so the list adds the rest.
    const auto nested = [](int depth) {
        return "{'X':" + std::string(static_cast<std::size_t>(depth - 1), '[') + std::string(static_cast<std::size_t>(depth - 1), ']') +
               ",'S':3}";
    };
    EXPECT_EQ(source.Get<DirectionalBulletModeConfig>(nested(JsonConvertConfigSource::MaxTextDepth)).Speed, 3.0f);
    EXPECT_TRUE(log.Lines().empty());
    // One level more is refused, and although S itself is fine the speed goes back to the default
    // of 1.
    EXPECT_EQ(source.Get<DirectionalBulletModeConfig>(nested(JsonConvertConfigSource::MaxTextDepth + 1)).Speed, 1.0f);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "nests deeper than 8 levels"));
    log.Clear();
    // A very long run of open brackets has to end in the defaults and a logged error like other
    // unreadable texts.
    EXPECT_EQ(source.Get<DirectionalBulletModeConfig>(std::string(100000, '[')).Speed, 1.0f);
    EXPECT_TRUE(LoggedReadError("DirectionalBulletModeConfig"));
}

}  // namespace
}  // namespace Game::Items::Weapon::Config
