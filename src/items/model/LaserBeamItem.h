/*
 * Answers the questions that set the laser apart from other abilities and leaves the rest to
 * AbilityItem.
 */
#pragma once

#include "src/items/model/AbilityItem.h"

namespace Game::Items::Accessory
{

/// The laser-beam ability as an owned item.
class LaserBeamItem final : public Ability::AbilityItem
{
public:
    // The base receives the same type that Type() returns; the two must stay equal.
    LaserBeamItem() : AbilityItem(Ability::AbilityType::Laser) {}

    Ability::AbilityType Type() const override { return Ability::AbilityType::Laser; }
    ::Game::Items::ItemType ItemType() const override { return ::Game::Items::ItemType::Accessory; }
    ::Game::Items::ItemStatType ItemStatType() const override { return ::Game::Items::ItemStatType::Attack; }
    void Init() override;
    std::unique_ptr<IItem> Clone() const override;

private:
    // Private, so outside code copies through Clone and keeps the concrete class.
    LaserBeamItem(const LaserBeamItem&) = default;
};

}  // namespace Game::Items::Accessory
