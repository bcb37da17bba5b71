/*
 * Copies, writes and reads the base record only; a derived record must override all three to keep
 * its own fields.
 */
#include "src/items/model/ItemData.h"

namespace Game::Items
{

std::unique_ptr<ItemData> ItemData::Clone() const { return std::make_unique<ItemData>(*this); }

void ItemData::WriteFields(Platform::JsonValue& object) const { WriteFieldsOf(*this, object); }

bool ItemData::ReadFields(const Platform::JsonValue& object, std::string& error)
{
    return ReadFieldsOf(*this, object, error);
}

}  // namespace Game::Items
