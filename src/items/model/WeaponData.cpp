/*
 * Builds, copies and serialises the saved record of a weapon.
 */
#include "src/items/model/WeaponData.h"

namespace Game::Items::Weapon::Data
{

WeaponData::WeaponData(std::int32_t level, std::int32_t weaponId) : WeaponID(weaponId)
{
    // Inherited fields are assigned in the body, as an initialiser list cannot name a base's
    // members.
    ItemType = ::Game::Items::ItemType::Weapon;
    Level = level;
}

std::unique_ptr<ItemData> WeaponData::Clone() const { return std::make_unique<WeaponData>(*this); }

// Overridden so that the helper receives *this as a WeaponData, not merely as an ItemData.
void WeaponData::WriteFields(Platform::JsonValue& object) const { WriteFieldsOf(*this, object); }

bool WeaponData::ReadFields(const Platform::JsonValue& object, std::string& error)
{
    return ReadFieldsOf(*this, object, error);
}

}  // namespace Game::Items::Weapon::Data
