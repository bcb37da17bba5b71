/*
 * Turns a placement into the text analytics receives: a listed member gives its own spelling, and
 * a number without a member gives its decimal digits.
 */
#include "src/core/services/ItemPlacement.h"

#include <array>
#include <charconv>

namespace Game::Inventory
{

std::string ItemPlacementName(ItemPlacement placement)
{
    // There is no default case, so a compiler that checks enumeration switches can point out a
    // member added to the header but not here.
    switch (placement)
    {
    case ItemPlacement::none: return "none";
    case ItemPlacement::free_chest: return "free_chest";
    case ItemPlacement::game: return "game";
    case ItemPlacement::boss_chest: return "boss_chest";
    case ItemPlacement::power_ups: return "power_ups";
    case ItemPlacement::buy_cannon: return "buy_cannon";
    case ItemPlacement::upgrade_coins: return "upgrade_coins";
    case ItemPlacement::upgrade_fire_speed: return "upgrade_fire_speed";
    case ItemPlacement::upgrade_fire_damage: return "upgrade_fire_damage";
    case ItemPlacement::upgrade_offline: return "upgrade_offline";
    case ItemPlacement::offline: return "offline";
    case ItemPlacement::cheats: return "cheats";
    case ItemPlacement::bonus_after_die: return "bonus_after_die";
    case ItemPlacement::bonus_after_level: return "bonus_after_level";
    case ItemPlacement::second_chance: return "second_chance";
    case ItemPlacement::ads_rewarded: return "ads_rewarded";
    case ItemPlacement::buy_life_for_diamonds: return "buy_life_for_diamonds";
    case ItemPlacement::upgrade_health: return "upgrade_health";
    case ItemPlacement::skipits_popup: return "skipits_popup";
    case ItemPlacement::skipits_used: return "skipits_used";
    case ItemPlacement::ability_upgrade: return "ability_upgrade";
    case ItemPlacement::tournament: return "tournament";
    }
    // An enumeration prints an unnamed value as its number.
    std::array<char, 16> digits{};
    // The longest 32-bit value, -2147483648, takes 11 characters, so 16 always suffice and the
    // error code needs no check. The unassigned value 5, for example, becomes "5".
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<std::int32_t>(placement));
    // to_chars writes no terminating zero, so the end pointer sets the length.
    return std::string(digits.data(), result.ptr);
}

}  // namespace Game::Inventory
