#pragma once

#include <cstdint>
#include <string>

namespace Game::Inventory
{

/// Where a wallet change comes from. Analytics sends the member's name as the placement, so the names
/// stay spelled as they are; the numbers are fixed too.
enum class ItemPlacement : std::int32_t
{
    none = 0,  // no source given (an upgrade type without its own placement)
    free_chest = 1,
    game = 2,  // drops picked up in play; cups and stars while the tournament feature is off
    boss_chest = 3,
    power_ups = 4,  // the coin-pack power-up
    buy_cannon = 6,
    upgrade_coins = 7,
    upgrade_fire_speed = 8,
    upgrade_fire_damage = 9,
    upgrade_offline = 10,
    offline = 11,  // offline earnings paid out
    cheats = 12,
    bonus_after_die = 13,
    bonus_after_level = 14,
    second_chance = 15,
    ads_rewarded = 16,
    buy_life_for_diamonds = 22,
    upgrade_health = 23,
    skipits_popup = 28,
    skipits_used = 29,
    ability_upgrade = 30,  // diamonds paid for upgrading an item
    tournament = 31,
};

/// The member's name as analytics receives it; a value outside the members gives its number.
std::string ItemPlacementName(ItemPlacement placement);

}  // namespace Game::Inventory
