/*
 * Picks an upgrade price from the table that the concrete configuration supplies.
 */
#include "src/items/model/AAbilityConfig.h"

#include <algorithm>

namespace Game::Items::Ability
{

std::optional<std::int32_t> AAbilityConfig::GetUpgradePrice(std::int32_t level) const
{
    const std::vector<std::int32_t>& prices = UpgradePrices();
    if (prices.empty())
        return std::nullopt;
    const std::int64_t last = static_cast<std::int64_t>(prices.size()) - 1;
    // With four prices, levels 0 and 1 read entry 0 and level 9 reads entry 3. Subtracting in 64
    // bits keeps the lowest level from overflowing.
    const std::int64_t index = std::clamp<std::int64_t>(static_cast<std::int64_t>(level) - 1, 0, last);
    return prices[static_cast<std::size_t>(index)];
}

}  // namespace Game::Items::Ability
