#pragma once

#include "src/items/model/WeaponItem.h"

namespace Game::Items::Weapon
{

/// A configurable weapon of the weapon table. The only reader of the remotely delivered weapon table:
/// every other reader uses the built-in table.
class CustomWeaponItem final : public WeaponItem
{
public:
    explicit CustomWeaponItem(std::int32_t weaponId);

    const WeaponConfig* Config() const override { return config; }
    ::Game::Items::ItemType ItemType() const override { return ::Game::Items::ItemType::Weapon; }
    /// Looks the saved id up in the delivered table; no match leaves the item without a table entry.
    void Init() override;
    std::unique_ptr<IItem> Clone() const override;

private:
    CustomWeaponItem(const CustomWeaponItem&) = default;

    const WeaponConfig* config = nullptr;  // an entry of the delivered table, cached for the whole run
};

}  // namespace Game::Items::Weapon
