/*
 * Gives code a compile-time name for each localisation key, either as a single constant or through
 * a table searched by ability, weapon id or store tab. The result is still a key, which has to go
 * through localisation before it is shown. The weapon tables differ in coverage: weapon 4 has a
 * name and tiers but no description, and weapon 5 has only a name. Use Find or Contains where an
 * entry may be absent, because At throws for a missing key.
 */
#pragma once

#include "src/core/config/ConstantsKeyTable.h"
#include "src/core/data/AbilityType.h"

#include "src/frameworks/signals/catalogue/SignalPayloads.h"

#include <array>
#include <string_view>

// Localisation keys the code names; the texts themselves are in the localisation content.
namespace Game::Config::Constants::LocalizationKeys
{

inline constexpr std::string_view ABILITY_UNLOCKED_POPUP_HEADER = "ABILITY_UNLOCKED_POPUP_HEADER";
inline constexpr std::string_view WEAPON_UNLOCKED_POPUP_HEADER = "WEAPON_UNLOCKED_POPUP_HEADER";
// The items tab kept the keys it had when it held abilities only.
inline constexpr std::string_view ITEMS_TAB_HEADER = "ABILITIES_TAB_HEADER";
// The constant says ITEMS while its text says ABILITIES; the text is what must match the content,
// so renaming the constant is free and renaming the text is not.
inline constexpr std::string_view ITEMS_TAB_UNLOCK = "ABILITIES_TAB_UNLOCK";
inline constexpr std::string_view ITEMS_TAB_SELECT_BUTTON_EQUIP = "ABILITIES_TAB_SELECT_BUTTON_EQUIP";
inline constexpr std::string_view ITEMS_TAB_SELECT_BUTTON_UNEQUIP = "ABILITIES_TAB_SELECT_BUTTON_UNEQUIP";
inline constexpr std::string_view ITEMS_TAB_SELECT_BUTTON_SELECTED = "ABILITIES_TAB_SELECT_BUTTON_SELECTED";
inline constexpr std::string_view ITEMS_TAB_LEVEL_FORMAT = "ABILITIES_TAB_LEVEL_FORMAT";
inline constexpr std::string_view ITEMS_TAB_DAMAGE_FORMAT = "ABILITIES_TAB_DAMAGE_FORMAT";
inline constexpr std::string_view ITEMS_TAB_HEALTH_FORMAT = "ABILITIES_TAB_HEALTH_FORMAT";
inline constexpr std::string_view ITEMS_TAB_UPGRADE_LEVEL_FORMAT = "ABILITIES_TAB_UPGRADE_LEVEL_FORMAT";
inline constexpr std::string_view ITEMS_TAB_UPGRADE_BUTTON_FORMAT = "ABILITIES_TAB_UPGRADE_BUTTON_FORMAT";
inline constexpr std::string_view ITEMS_TAB_UPGRADE_BUTTON_MAX = "ABILITIES_TAB_UPGRADE_BUTTON_MAX";
inline constexpr std::string_view LEAGUE_RANK_UP = "RANK_UP";
inline constexpr std::string_view LEAGUE_RANK_TEXT = "RANK_UP_TEXT";
inline constexpr std::string_view LEAGUE_RANK_PRAISE = "RANK_UP_PRAISE";
inline constexpr std::string_view LEAGUE_HEADER = "LEAGUE_HEADER";
// A pattern for building a key, not a finished key: with "ABC" put in place of {0} it becomes
// "ABC_LEAGUE_NAME". ITEMS_TAB_LEVEL_FORMAT and the other items tab formats are different, as
// their values are complete keys with no placeholder.
inline constexpr std::string_view LEAGUE_NAME_FORMAT = "{0}_LEAGUE_NAME";
// The key of the default nickname, not the nickname itself.
inline constexpr std::string_view DEFAULT_NICKNAME = "DEFAULT_NICKNAME";
inline constexpr std::string_view FINISHED = "FINISHED";
inline constexpr std::string_view TOURNAMENT_CLAIM = "TOURNAMENT_CLAIM";
inline constexpr std::string_view CONTINUE = "CONTINUE";
// Separate from the tab's own label, which is "NAVBAR_ABILITIES" in NAVBAR_TABS.
inline constexpr std::string_view NAVBAR_ABILITIES_UNLOCK = "NAVBAR_ABILITIES_UNLOCK";
inline constexpr std::string_view ITEMS_UNLOCKED = "ITEMS_UNLOCKED";
inline constexpr std::string_view TOMORROW = "TOMORROW";
inline constexpr std::string_view START = "START";

using Items::Ability::AbilityType;
using TierKeys = std::array<std::string_view, 5>;

// The outer braces open the KeyTable, its std::array and the array inside that; each row is then
// one Entry. The size must equal the number of rows: too many rows do not compile, while too few
// leave zeroed entries that Find can match. Were WEAPON_TIERS declared with 5 for its four rows,
// weapon 0 would appear to have tiers, all empty. If a key is repeated, the first row wins.
inline constexpr KeyTable<AbilityType, std::string_view, 4> ABILITY_NAMES{{{
    {AbilityType::Turret, "ABILITY_TURRET_NAME"},
    {AbilityType::Barrier, "ABILITY_BARRIER_NAME"},
    {AbilityType::Laser, "ABILITY_LASER_NAME"},
    {AbilityType::ShockWave, "ABILITY_SHOCKWAVE_NAME"},
}}};

// Covers the same four abilities as ABILITY_NAMES and ABILITY_TIERS. A new ability needs a row,
// and a larger size, in all three, or At throws in the table that was left out.
inline constexpr KeyTable<AbilityType, std::string_view, 4> ABILITY_DESCRIPTIONS{{{
    {AbilityType::Turret, "ABILITY_TURRET_DESC"},
    {AbilityType::Barrier, "ABILITY_BARRIER_DESC"},
    {AbilityType::Laser, "ABILITY_LASER_DESC"},
    {AbilityType::ShockWave, "ABILITY_SHOCKWAVE_DESC"},
}}};

// Tiers are numbered from 1 in the texts but from 0 in the array: index 0 of the Turret row is
// "ABILITIES_TAB_TURRET_TIER_1" and index 4 is tier 5. A tier number therefore has to be lowered
// by one before indexing, and 5 is already out of range.
inline constexpr KeyTable<AbilityType, TierKeys, 4> ABILITY_TIERS{{{
    {AbilityType::Turret, {"ABILITIES_TAB_TURRET_TIER_1", "ABILITIES_TAB_TURRET_TIER_2", "ABILITIES_TAB_TURRET_TIER_3",
                           "ABILITIES_TAB_TURRET_TIER_4", "ABILITIES_TAB_TURRET_TIER_5"}},
    {AbilityType::Barrier, {"ABILITIES_TAB_BARRIER_TIER_1", "ABILITIES_TAB_BARRIER_TIER_2", "ABILITIES_TAB_BARRIER_TIER_3",
                            "ABILITIES_TAB_BARRIER_TIER_4", "ABILITIES_TAB_BARRIER_TIER_5"}},
    {AbilityType::Laser, {"ABILITIES_TAB_LASER_TIER_1", "ABILITIES_TAB_LASER_TIER_2", "ABILITIES_TAB_LASER_TIER_3",
                          "ABILITIES_TAB_LASER_TIER_4", "ABILITIES_TAB_LASER_TIER_5"}},
    {AbilityType::ShockWave, {"ABILITIES_TAB_SHOCKWAVE_TIER_1", "ABILITIES_TAB_SHOCKWAVE_TIER_2", "ABILITIES_TAB_SHOCKWAVE_TIER_3",
                              "ABILITIES_TAB_SHOCKWAVE_TIER_4", "ABILITIES_TAB_SHOCKWAVE_TIER_5"}},
}}};

/// By weapon id.
inline constexpr KeyTable<int, std::string_view, 6> WEAPON_NAMES{{{
    {0, "WEAPON_0_NAME"},
    {1, "WEAPON_1_NAME"},
    {2, "WEAPON_2_NAME"},
    {3, "WEAPON_3_NAME"},
    {4, "WEAPON_4_NAME"},
    {5, "WEAPON_5_NAME"},
}}};

/// By weapon id; only the first four weapons have a description.
inline constexpr KeyTable<int, std::string_view, 4> WEAPON_DESCRIPTIONS{{{
    {0, "WEAPON_0_DESC"},
    {1, "WEAPON_1_DESC"},
    {2, "WEAPON_2_DESC"},
    {3, "WEAPON_3_DESC"},
}}};

/// By weapon id; the default cannon (0) and weapon 5 have no tiers.
inline constexpr KeyTable<int, TierKeys, 4> WEAPON_TIERS{{{
    {1, {"WEAPON_1_TIER_1", "WEAPON_1_TIER_2", "WEAPON_1_TIER_3", "WEAPON_1_TIER_4", "WEAPON_1_TIER_5"}},
    {2, {"WEAPON_2_TIER_1", "WEAPON_2_TIER_2", "WEAPON_2_TIER_3", "WEAPON_2_TIER_4", "WEAPON_2_TIER_5"}},
    {3, {"WEAPON_3_TIER_1", "WEAPON_3_TIER_2", "WEAPON_3_TIER_3", "WEAPON_3_TIER_4", "WEAPON_3_TIER_5"}},
    {4, {"WEAPON_4_TIER_1", "WEAPON_4_TIER_2", "WEAPON_4_TIER_3", "WEAPON_4_TIER_4", "WEAPON_4_TIER_5"}},
}}};

// The store's tab enumeration belongs to the screens; its saved numbers are fixed (None 0, Theme 1,
// Cannon 2, Shop 3, Items 4), so the table can name the tabs without seeing the definition.
inline constexpr KeyTable<StorePanelTabType, std::string_view, 5> NAVBAR_TABS{{{
    {static_cast<StorePanelTabType>(1), "NAVBAR_THEME"},
    {static_cast<StorePanelTabType>(2), "NAVBAR_CANNON"},
    {static_cast<StorePanelTabType>(0), "NAVBAR_BATTLE"},
    {static_cast<StorePanelTabType>(3), "NAVBAR_SHOP"},
    {static_cast<StorePanelTabType>(4), "NAVBAR_ABILITIES"},
}}};

}  // namespace Game::Config::Constants::LocalizationKeys
