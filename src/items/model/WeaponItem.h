#pragma once

#include "src/items/model/AItem.h"

#include <cstdint>

namespace Game::Items::Weapon::Config
{
class WeaponConfig;
}

namespace Game::Items::Weapon::Data
{
class WeaponData;
}

namespace Game::Items::Weapon
{

/// A weapon the player owns. Its table entry is looked up or built at run time and never saved.
class WeaponItem : public AItem
{
public:
    using WeaponConfig = ::Game::Items::Weapon::Config::WeaponConfig;
    using WeaponData = ::Game::Items::Weapon::Data::WeaponData;

    /// Null while the item has no table entry (a configurable weapon missing from the table).
    virtual const WeaponConfig* Config() const = 0;
    /// The saved weapon id: 0 is the default cannon, others are table ids.
    std::int32_t WeaponID() const;
    WeaponData& GetWeaponData();

    bool CanHold(const ItemData& candidate) const override;
    ::Game::Items::ItemStatType ItemStatType() const override { return ::Game::Items::ItemStatType::None; }
    /// 0 without a table entry.
    float GetItemStat() const override;
    std::vector<std::int32_t> GetOpenedImprovements() const override;
    std::vector<std::int32_t> GetSelectedImprovements() const override { return GetOpenedImprovements(); }

protected:
    explicit WeaponItem(std::int32_t weaponId);
    WeaponItem(const WeaponItem&) = default;
};

}  // namespace Game::Items::Weapon
