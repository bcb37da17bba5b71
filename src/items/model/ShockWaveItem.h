/*
 * Answers the questions that set the shock wave apart from other abilities and leaves the rest to
 * AbilityItem.
 */
#pragma once

#include "src/items/model/AbilityItem.h"

namespace Game::Items::Accessory
{

/// The shock-wave ability as an owned item.
class ShockWaveItem final : public Ability::AbilityItem
{
public:
    // Must name the same type as Type(), since the base is given its own value here.
    ShockWaveItem() : AbilityItem(Ability::AbilityType::ShockWave) {}

    Ability::AbilityType Type() const override { return Ability::AbilityType::ShockWave; }
    ::Game::Items::ItemType ItemType() const override { return ::Game::Items::ItemType::Accessory; }
    ::Game::Items::ItemStatType ItemStatType() const override { return ::Game::Items::ItemStatType::Attack; }
    void Init() override;
    std::unique_ptr<IItem> Clone() const override;

private:
    // Private, so a copy is requested through Clone, which never slices the item.
    ShockWaveItem(const ShockWaveItem&) = default;
};

}  // namespace Game::Items::Accessory
