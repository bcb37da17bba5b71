/*
 * Derives an ability's stat and opened tiers from its saved level and its configuration, with
 * neutral results until one is set.
 */
#include "src/items/model/AbilityItem.h"

#include "src/items/model/AAbilityConfig.h"
#include "src/items/model/AbilityData.h"

namespace Game::Items::Ability
{

AbilityItem::AbilityItem(::Game::Items::Ability::AbilityType type) : AItem(std::make_unique<AbilityData>(1, type)) {}

bool AbilityItem::CanHold(const ItemData& candidate) const
{
    // The cast gives null for any other record class, which makes SetData throw.
    return dynamic_cast<const AbilityData*>(&candidate) != nullptr;
}

float AbilityItem::GetItemStat() const
{
    if (config == nullptr)
        return 0.0f;
    // A start of 10 and a ratio of 2 give 16 at level 3.
    return config->StartStatValue() + config->UpgradeStatRatio() * static_cast<float>(Data().Level);
}

std::vector<std::int32_t> AbilityItem::GetOpenedImprovements() const
{
    if (config == nullptr)
        return {};
    return OpenedTiers(config->AbilityImprovementsLevelUnlocked(), Data().Level);
}

}  // namespace Game::Items::Ability
