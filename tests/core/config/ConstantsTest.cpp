/*
 * Checks the lookup tables and the ball-count helper among the game's constants, for valid inputs
 * and for those outside their range.
 */
#include "src/core/config/Constants.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Game::Config::Constants
{
namespace
{

TEST(Constants, SmallBallsCountBySize)
{
    struct Case
    {
        int Size;
        int Count;
    };
    // Sizes 0 to 4 give 2 to the power of the size, so size 3 gives 8. Anything else gives 0,
    // including negative sizes.
    const Case cases[] = {{0, 1}, {1, 2}, {2, 4}, {3, 8}, {4, 16}, {5, 0}, {-1, 0}, {31, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Gameplay::GetSmallBallsCountBySize(c.Size), c.Count) << "size " << c.Size;
}

TEST(Constants, KeyTablesAnswerTheirKeysAndRefuseOthers)
{
    using Items::Ability::AbilityType;
    EXPECT_EQ(LocalizationKeys::ABILITY_NAMES.At(AbilityType::ShockWave), "ABILITY_SHOCKWAVE_NAME");
    // Tiers are indexed from zero, so index 4 is tier 5.
    EXPECT_EQ(LocalizationKeys::ABILITY_TIERS.At(AbilityType::Laser)[4], "ABILITIES_TAB_LASER_TIER_5");
    EXPECT_EQ(LocalizationKeys::ABILITY_NAMES.Find(AbilityType::None), nullptr);
    EXPECT_EQ(LocalizationKeys::WEAPON_TIERS.At(1)[0], "WEAPON_1_TIER_1");
    EXPECT_FALSE(LocalizationKeys::WEAPON_DESCRIPTIONS.Contains(4));
    EXPECT_THROW(LocalizationKeys::WEAPON_TIERS.At(0), std::out_of_range);
    // Casting plain numbers pins the tabs' numeric order as well as their keys.
    EXPECT_EQ(LocalizationKeys::NAVBAR_TABS.At(static_cast<StorePanelTabType>(0)), "NAVBAR_BATTLE");
    EXPECT_EQ(LocalizationKeys::NAVBAR_TABS.At(static_cast<StorePanelTabType>(4)), "NAVBAR_ABILITIES");
}

}  // namespace
}  // namespace Game::Config::Constants
