/*
 * Picks a weapon's tier by clamped index.
 */
#include "src/core/config/weapons/WeaponConfig.h"

#include <algorithm>

namespace Game::Items::Weapon::Config
{

const WeaponTierConfig* WeaponConfig::GetTier(std::int32_t index) const
{
    // Must come first: with no tiers, last would be -1 and the clamp range invalid.
    if (Tiers.empty())
        return nullptr;
    const std::int64_t last = static_cast<std::int64_t>(Tiers.size()) - 1;
    return &Tiers[static_cast<std::size_t>(std::clamp<std::int64_t>(index, 0, last))];
}

}  // namespace Game::Items::Weapon::Config
