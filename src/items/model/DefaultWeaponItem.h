#pragma once

#include "src/items/model/WeaponItem.h"
#include "src/core/config/weapons/WeaponConfig.h"

namespace Game::Items::Weapon
{

/// The default cannon, weapon id 0. It carries its own table entry: the default cannon fires without the
/// table's tiers and opens no tier.
class DefaultWeaponItem final : public WeaponItem
{
public:
    DefaultWeaponItem();

    const WeaponConfig* Config() const override { return &ownConfig; }
    ::Game::Items::ItemType ItemType() const override { return ::Game::Items::ItemType::Weapon; }
    std::unique_ptr<IItem> Clone() const override;

private:
    DefaultWeaponItem(const DefaultWeaponItem&) = default;

    WeaponConfig ownConfig;
};

}  // namespace Game::Items::Weapon
