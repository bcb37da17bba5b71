/*
 * Adds the ability type to the common item record and carries it through cloning and field visits.
 */
#pragma once

#include "src/core/data/AbilityType.h"
#include "src/items/model/ItemData.h"

namespace Game::Items::Ability
{

/// An ability item's saved part.
class AbilityData final : public ItemData
{
public:
    // Leaves the type at None and does not mark the record as an accessory, as the other
    // constructor does.
    AbilityData() = default;
    AbilityData(std::int32_t level, ::Game::Items::Ability::AbilityType abilityType);

    ::Game::Items::Ability::AbilityType AbilityType = ::Game::Items::Ability::AbilityType::None;

    std::unique_ptr<ItemData> Clone() const override;
    void WriteFields(Platform::JsonValue& object) const override;
    bool ReadFields(const Platform::JsonValue& object, std::string& error) override;

    // Self is deduced, so one list serves const and mutable objects. The base fields are visited
    // first.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        ItemData::Fields(self, visit);
        visit("AbilityType", self.AbilityType);
    }
};

}  // namespace Game::Items::Ability
