/*
 * Presents the barrier ability as an accessory that adds to the attack stat. Its fixed ability
 * type is passed to the base class and also answered by Type(), so the two must stay equal.
 */
#pragma once

#include "src/items/model/AbilityItem.h"

namespace Game::Items::Accessory
{

/// The barrier ability as an owned item.
class BarrierItem final : public Ability::AbilityItem
{
public:
    BarrierItem() : AbilityItem(Ability::AbilityType::Barrier) {}

    Ability::AbilityType Type() const override { return Ability::AbilityType::Barrier; }
    ::Game::Items::ItemType ItemType() const override { return ::Game::Items::ItemType::Accessory; }
    ::Game::Items::ItemStatType ItemStatType() const override { return ::Game::Items::ItemStatType::Attack; }
    void Init() override;
    std::unique_ptr<IItem> Clone() const override;

private:
    // Private, so other code can copy an item only through Clone().
    BarrierItem(const BarrierItem&) = default;
};

}  // namespace Game::Items::Accessory
