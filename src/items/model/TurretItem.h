/*
 * Answers the questions that set the turret apart from other abilities and leaves the rest to
 * AbilityItem.
 */
#pragma once

#include "src/items/model/AbilityItem.h"

namespace Game::Items::Accessory
{

/// The turret ability as an owned item.
class TurretItem final : public Ability::AbilityItem
{
public:
    // Keep this argument and the result of Type() the same when changing either.
    TurretItem() : AbilityItem(Ability::AbilityType::Turret) {}

    Ability::AbilityType Type() const override { return Ability::AbilityType::Turret; }
    ::Game::Items::ItemType ItemType() const override { return ::Game::Items::ItemType::Accessory; }
    ::Game::Items::ItemStatType ItemStatType() const override { return ::Game::Items::ItemStatType::Attack; }
    void Init() override;
    std::unique_ptr<IItem> Clone() const override;

private:
    // Private, so outside code gets copies from Clone, already owned by a unique_ptr.
    TurretItem(const TurretItem&) = default;
};

}  // namespace Game::Items::Accessory
