#pragma once

#include "src/core/data/AbilityType.h"
#include "src/items/model/AItem.h"

namespace Game::Items::Ability
{

class AAbilityConfig;
class AbilityData;

/// An ability the player owns. Its configuration is taken at Init, as delivered for the run, and never saved.
class AbilityItem : public AItem
{
public:
    virtual ::Game::Items::Ability::AbilityType Type() const = 0;
    /// Null until Init.
    const AAbilityConfig* Config() const { return config; }

    bool CanHold(const ItemData& candidate) const override;
    /// 0 without a configuration.
    float GetItemStat() const override;
    std::vector<std::int32_t> GetOpenedImprovements() const override;
    std::vector<std::int32_t> GetSelectedImprovements() const override { return GetOpenedImprovements(); }

protected:
    explicit AbilityItem(::Game::Items::Ability::AbilityType type);
    AbilityItem(const AbilityItem&) = default;

    void SetConfig(const AAbilityConfig& abilityConfig) { config = &abilityConfig; }

private:
    const AAbilityConfig* config = nullptr;  // a cached remote record, alive for the whole run
};

}  // namespace Game::Items::Ability
