/*
 * Checks how the player's fire speed, attack and ability multiplier are put together from upgrade
 * levels, optional item and ability services and remote configuration. Each case fills a new rig
 * with its sources, starts it and then reads the results from the rig's stats manager. Optional
 * services and remote text are supplied before the start.
 */
#include "src/core/services/PlayerStatsManager.h"

#include "tests/core/services/ServicesRig.h"

#include "src/core/data/UpgradeData.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Game::PlayerStats
{
namespace
{

using Data::UpgradeType;
using Testing::ServicesRig;

TEST(PlayerStatsManager, FireSpeedAndAttackComeFromUpgradesItemsAndRemoteConfiguration)
{
    // Fire speed is a base of 3 plus the upgrade level; the remote text raises the base to 5,
    // giving 5 + 5 = 10. Attack is the power level plus the items' attack, cut to a whole number:
    // 7 + 2.9 = 9.9 gives 9.
    const struct
    {
        const char* Name;
        int FireSpeedLevel, FirePowerLevel;
        std::optional<float> ItemsAttack;  // none: no items manager bound
        const char* GameCoreText;
        int FireSpeed, Attack;
    } cases[] = {
        {"a new player", 0, 0, std::nullopt, "", 3, 0},
        {"upgrades only", 5, 7, std::nullopt, "", 8, 7},
        {"equipped items add their attack, truncated", 5, 7, 2.9f, "", 8, 9},
        {"no equipped attack item", 0, 4, 0.0f, "", 3, 4},
        {"the start fire speed is remote", 5, 0, std::nullopt, R"({"K":5})", 10, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        ServicesRig rig;
        Testing::FakeItems items;
        if (c.ItemsAttack.has_value())
        {
            // An items service with zero attack and no service at all are separate cases, and both
            // must leave the upgrade level alone.
            items.Attack = *c.ItemsAttack;
            rig.AddOptional(items);
        }
        if (*c.GameCoreText != '\0')
            rig.publisher.SetRemoteConfigText("GameCoreConfig", c.GameCoreText);
        rig.playerData.Get<Data::UpgradeData>().Set(UpgradeType::FireSpeed, c.FireSpeedLevel);
        rig.playerData.Get<Data::UpgradeData>().Set(UpgradeType::FirePower, c.FirePowerLevel);
        rig.Start();

        EXPECT_EQ(rig.playerStats.GetPlayerFireSpeed(), c.FireSpeed);
        EXPECT_EQ(rig.playerStats.GetPlayerAttack(), c.Attack);
        EXPECT_EQ(rig.playerStats.GetPlayerAttackAndFireSpeed(), c.FireSpeed + c.Attack);
    }
}

TEST(PlayerStatsManager, TheAbilityMultiplierIsTheAbilityManagersOrZeroWithoutOne)
{
    {
        // The inner scope ends this rig before the second is built, so the two never exist
        // together.
        ServicesRig rig;
        rig.Start();
        EXPECT_EQ(rig.playerStats.GetAbilityMultiplier(), 0.0f);
    }
    ServicesRig rig;
    Testing::FakeAbilities abilities;
    abilities.Multiplier = 12.5f;
    rig.AddOptional(abilities);
    rig.Start();
    // 12.5 is exact in a float and is passed on unchanged, so plain equality holds.
    EXPECT_EQ(rig.playerStats.GetAbilityMultiplier(), 12.5f);
}

}  // namespace
}  // namespace Game::PlayerStats
