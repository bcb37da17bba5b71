#pragma once

#include "src/items/model/ItemType.h"

#include "platform/storage/JsonRecord.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Game::Items
{

/// The saved part of an item. Items keep it as a typed reference: a derived record (weapon, ability) is
/// saved under its own class and comes back as itself, so the record is polymorphic.
class ItemData
{
public:
    ItemData() = default;
    ItemData(const ItemData&) = default;
    ItemData& operator=(const ItemData&) = default;
    virtual ~ItemData() = default;

    ::Game::Items::ItemType ItemType = ::Game::Items::ItemType::None;
    std::int32_t Level = 1;

    virtual std::unique_ptr<ItemData> Clone() const;
    /// The saved fields of the record's own class, added to `object` in declaration order.
    virtual void WriteFields(Platform::JsonValue& object) const;
    /// Reads the fields `object` names over the current values; false (with `error`) on the first bad one.
    virtual bool ReadFields(const Platform::JsonValue& object, std::string& error);

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("ItemType", self.ItemType);
        visit("Level", self.Level);
    }

protected:
    template <class T>
    static void WriteFieldsOf(const T& record, Platform::JsonValue& object)
    {
        Platform::JsonRecordWriter writer(object);
        T::Fields(record, writer);
    }

    template <class T>
    static bool ReadFieldsOf(T& record, const Platform::JsonValue& object, std::string& error)
    {
        Platform::JsonRecordReader reader(object);
        T::Fields(record, reader);
        if (!reader.Failed())
            return true;
        error = std::move(reader.Error());
        if (!error.empty() && error.front() == '.')
            error.erase(0, 1);
        return false;
    }
};

}  // namespace Game::Items
