/*
 * Checks how ItemUnlockOrder::Build merges abilities and weapons into one list of unlock entries
 * for a player level. Two fake ability controllers and one weapon table are set up once, then a
 * table of cases varies the weapons switch, the level and the weapon ids already announced. Whole
 * entries are compared in order, so a case fails on a wrong member as well as on wrong sorting.
 */
#include "src/items/model/ItemUnlockOrder.h"

#include "src/items/model/LaserBeamConfig.h"
#include "src/items/model/ShockWaveConfig.h"
#include "src/core/config/weapons/WeaponsConfig.h"
#include "tests/items/model/ItemsRig.h"

#include <gtest/gtest.h>

#include <vector>

namespace Game::Items
{
namespace
{

using Ability::AbilityType;
using Entries = std::vector<ItemUnlockEntry>;

TEST(ItemUnlockOrder, WeaponsJoinOnlyWhileTheTableSwitchesThemOn)
{
    Ability::LaserBeamConfig laserConfig;  // unlocks at 21
    Ability::ShockWaveConfig shockWaveConfig;
    shockWaveConfig.LevelToUnlock = 5;
    Testing::FakeAbilityController laser(AbilityType::Laser, laserConfig);
    Testing::FakeAbilityController shockWave(AbilityType::ShockWave, shockWaveConfig);
    const std::vector<Ability::IAbilityController*> abilities{&laser, &shockWave};

    Weapon::Config::WeaponsConfig weapons;  // built-in: 0 and 1 at 2, 2 at 3, 4 at 5, 5 at 6; 3 and 6 not offered
    Weapon::Config::WeaponConfig late;
    late.Id = 9;
    late.LevelToUnlock = 21;
    weapons.WeaponConfigs.push_back(late);

    struct Case
    {
        const char* Name;
        bool WeaponsEnabled;
        std::int32_t Level;
        std::vector<std::int32_t> AnnouncedWeapons;
        Entries Expected;
    };
    const ItemUnlockEntry laserEntry{21, ItemType::Accessory, 3};
    const ItemUnlockEntry shockWaveEntry{5, ItemType::Accessory, 1};
    // At level 5 with weapon 0 announced, weapon 1 (level 2) and weapon 2 (level 3) come first,
    // then the shock wave before weapon 4, both at 5. Weapon 5 needs level 6 and stays out.
    const Case cases[] = {
        {"switched off: abilities only", false, 99, {}, {shockWaveEntry, laserEntry}},
        {"switched on, weapon 0 announced", true, 5, {0}, {{2, ItemType::Weapon, 1}, {3, ItemType::Weapon, 2}, shockWaveEntry, {5, ItemType::Weapon, 4}}},
        {"announced weapons leave the list", true, 6, {0, 1, 2, 4}, {shockWaveEntry, {6, ItemType::Weapon, 5}}},
        {"an equal level puts the ability first", true, 21, {0, 1, 2, 4, 5}, {shockWaveEntry, laserEntry, {21, ItemType::Weapon, 9}}},
        {"below every unlock level", true, 1, {}, {}},
    };
    for (const Case& c : cases)
    {
        // The table is shared by the cases, so the switch is set again before each Build.
        weapons.WeaponsEnabled = c.WeaponsEnabled;
        EXPECT_EQ(ItemUnlockOrder::Build(c.Level, abilities, {}, weapons, c.AnnouncedWeapons), c.Expected) << c.Name;
    }
}

}  // namespace
}  // namespace Game::Items
