/*
 * Builds and copies an ability's record, and hands its reading and writing to shared helpers.
 */
#include "src/items/model/AbilityData.h"

namespace Game::Items::Ability
{

// The body sets ItemType and Level because an initialiser list cannot name inherited members.
AbilityData::AbilityData(std::int32_t level, ::Game::Items::Ability::AbilityType abilityType) : AbilityType(abilityType)
{
    ItemType = ::Game::Items::ItemType::Accessory;
    Level = level;
}

// Copies as AbilityData, so the ability type survives a clone made through an ItemData pointer.
std::unique_ptr<ItemData> AbilityData::Clone() const { return std::make_unique<AbilityData>(*this); }

void AbilityData::WriteFields(Platform::JsonValue& object) const { WriteFieldsOf(*this, object); }

bool AbilityData::ReadFields(const Platform::JsonValue& object, std::string& error)
{
    return ReadFieldsOf(*this, object, error);
}

}  // namespace Game::Items::Ability
