#pragma once

#include "src/core/data/IPlayerData.h"
#include "src/items/model/IItem.h"

#include "src/frameworks/injection/IInitializable.h"

#include "platform/storage/JsonField.h"

#include <memory>
#include <string>
#include <vector>

namespace Game::Items
{
class ItemsData;
}

namespace Platform
{

/// The saved form of the items: each item is a typed reference, {"$id": n, "$type": its class, "data":
/// {"$type": the data's class, ...the data's fields}}, and an item that a later list holds again is
/// written as {"$ref": n}, so an owned and equipped item comes back as one object. Only the game's own
/// classes are ever built; an entry naming anything else is skipped with a warning, as is an equipped
/// entry that names no owned item.
template <>
struct JsonField<Game::Items::ItemsData>
{
    static JsonValue Write(const Game::Items::ItemsData& record);
    static bool Read(const JsonValue& json, Game::Items::ItemsData& record, std::string& error);
};

}  // namespace Platform

namespace Game::Items
{

/// The player's owned and equipped items, saved whole under "OrbBurst_ItemsData". Every equipped item is
/// one of the owned ones (the same object), and at most one weapon and one ability are equipped.
class ItemsData final : public Data::IPlayerData, public Kestrane::InjectionFramework::IInitializable
{
public:
    ItemsData() = default;
    /// A deep copy: the copy owns its own items, and its equipped list points at them.
    ItemsData(const ItemsData& other);
    ItemsData& operator=(const ItemsData& other);
    ItemsData(ItemsData&&) noexcept = default;
    ItemsData& operator=(ItemsData&&) noexcept = default;
    ~ItemsData() override = default;

    /// In the order they were added.
    const std::vector<std::unique_ptr<IItem>>& Items() const { return items; }
    const std::vector<IItem*>& EquippedItems() const { return equippedItems; }

    /// Init on every owned item, in list order.
    void Init() override;
    IItem& AddItem(std::unique_ptr<IItem> item);
    /// Removes the item from both lists: an equipped entry must never outlive its item.
    void RemoveItem(const IItem& item);
    /// Replaces every equipped entry of the same kind (weapon or ability), then appends the item, so
    /// equipping an equipped item moves it to the end. Throws std::invalid_argument for an item that is
    /// not owned here.
    void EquipItem(IItem& item);
    /// Removes the first equipped entry of the item.
    void UnEquipItem(const IItem& item);
    /// Puts `replacement` in the item's place in both lists; the item is destroyed.
    void ReplaceItem(const IItem& item, std::unique_ptr<IItem> replacement);

    bool Owns(const IItem& item) const;
    bool IsEquipped(const IItem& item) const;

private:
    friend struct Platform::JsonField<ItemsData>;

    std::vector<std::unique_ptr<IItem>> items;
    std::vector<IItem*> equippedItems;  // borrowed from `items`
};

}  // namespace Game::Items
