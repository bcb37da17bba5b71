#pragma once

#include "src/items/model/ItemData.h"

#include <cstdint>

namespace Game::Items::Weapon::Data
{

/// A weapon item's saved part: which weapon of the table it is (0 is the default cannon).
class WeaponData final : public ItemData
{
public:
    WeaponData() = default;
    WeaponData(std::int32_t level, std::int32_t weaponId);

    std::int32_t WeaponID = 0;

    std::unique_ptr<ItemData> Clone() const override;
    void WriteFields(Platform::JsonValue& object) const override;
    bool ReadFields(const Platform::JsonValue& object, std::string& error) override;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        ItemData::Fields(self, visit);
        visit("WeaponID", self.WeaponID);
    }
};

}  // namespace Game::Items::Weapon::Data
