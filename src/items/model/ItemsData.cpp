/*
 * Keeps the owned items and the equipped pointers into them consistent through every change, and
 * converts both lists to and from JSON. Items are matched by address, not by content, so the
 * pointers have to be remapped whenever the items are copied or rebuilt from a save. When loading,
 * a broken entry costs only that entry, while a list of the wrong JSON type fails the whole read.
 * Loaded items still need Init() afterwards.
 */
#include "src/items/model/ItemsData.h"

#include "src/items/model/AItem.h"
#include "src/items/model/AbilityItem.h"
#include "src/items/model/ItemData.h"
#include "src/items/model/SavedItemClasses.h"
#include "src/items/model/WeaponItem.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace Game::Items
{
namespace
{

// Equipping keeps one item per immediate base class: one weapon, one ability.
enum class EquipKind
{
    Weapon,
    Ability,
    Other,
};

// The casts accept derived classes too, so a default weapon and a custom weapon are both Weapon
// and displace each other when equipped.
EquipKind KindOf(const IItem& item)
{
    if (dynamic_cast<const Weapon::WeaponItem*>(&item) != nullptr)
        return EquipKind::Weapon;
    if (dynamic_cast<const Ability::AbilityItem*>(&item) != nullptr)
        return EquipKind::Ability;
    return EquipKind::Other;
}

// Items that are neither weapon nor ability count as the same kind only when their exact classes
// match.
bool IsSameKind(const IItem& a, const IItem& b)
{
    const EquipKind kind = KindOf(a);
    return kind == KindOf(b) && (kind != EquipKind::Other || typeid(a) == typeid(b));
}

// Finds the entry by identity: two items with equal data are still different items. Taking &*entry
// lets one template serve both the owning and the borrowed list.
template <class TPointer>
auto FindItem(std::vector<TPointer>& list, const IItem& item)
{
    return std::find_if(list.begin(), list.end(), [&item](const TPointer& entry) { return &*entry == &item; });
}

}  // namespace

ItemsData::ItemsData(const ItemsData& other) : IPlayerData(other), IInitializable(other)
{
    items.reserve(other.items.size());
    for (const std::unique_ptr<IItem>& item : other.items)
        items.push_back(item->Clone());
    equippedItems.reserve(other.equippedItems.size());
    for (const IItem* equipped : other.equippedItems)
    {
        // Translates each equipped pointer by its index, since items[i] is the clone of
        // other.items[i]. If the other record owns A and B and has B equipped, B is found at index
        // 1 and the clone at index 1 is equipped here.
        for (std::size_t i = 0; i < other.items.size(); ++i)
        {
            if (other.items[i].get() == equipped)
            {
                equippedItems.push_back(items[i].get());
                break;
            }
        }
    }
}

ItemsData& ItemsData::operator=(const ItemsData& other)
{
    // Builds the full copy first and then moves it in, so an exception while cloning leaves this
    // record as it was. References to the items held before are invalid afterwards.
    if (this != &other)
        *this = ItemsData(other);
    return *this;
}

void ItemsData::Init()
{
    for (const std::unique_ptr<IItem>& item : items)
        item->Init();
}

// Takes ownership without calling Init() or checking for an equal item. The returned reference
// survives later additions, because the vector moves only the owning pointers and not the items.
IItem& ItemsData::AddItem(std::unique_ptr<IItem> item)
{
    if (item == nullptr)
        throw std::invalid_argument("ItemsData.AddItem needs an item");
    items.push_back(std::move(item));
    return *items.back();
}

void ItemsData::RemoveItem(const IItem& item)
{
    const auto owned = FindItem(items, item);
    if (owned == items.end())
        return;
    // The equipped entries go first: the next line destroys the item, and `item` must not be used
    // after it.
    std::erase(equippedItems, &item);
    items.erase(owned);
}

void ItemsData::EquipItem(IItem& item)
{
    if (!Owns(item))
        throw std::invalid_argument("ItemsData.EquipItem: only an owned item can be equipped");
    // Runs from the back so that an erase does not shift the entries still to be checked. The item
    // itself is of its own kind, so an earlier entry of it is removed here as well and it cannot
    // end up in the list twice.
    for (std::size_t i = equippedItems.size(); i-- > 0;)
    {
        if (IsSameKind(*equippedItems[i], item))
            equippedItems.erase(equippedItems.begin() + static_cast<std::ptrdiff_t>(i));
    }
    equippedItems.push_back(&item);
}

// The item stays owned; one that is not equipped is ignored.
void ItemsData::UnEquipItem(const IItem& item)
{
    const auto equipped = FindItem(equippedItems, item);
    if (equipped != equippedItems.end())
        equippedItems.erase(equipped);
}

void ItemsData::ReplaceItem(const IItem& item, std::unique_ptr<IItem> replacement)
{
    if (replacement == nullptr)
        throw std::invalid_argument("ItemsData.ReplaceItem needs a replacement");
    const auto owned = FindItem(items, item);
    if (owned == items.end())
        throw std::invalid_argument("ItemsData.ReplaceItem: the item is not owned here");
    // Has to come before the move below, which empties `replacement` and destroys the old item.
    // The const_cast only gives the search value the list's element type; the item is not changed
    // through it.
    std::replace(equippedItems.begin(), equippedItems.end(), const_cast<IItem*>(&item), replacement.get());
    *owned = std::move(replacement);
}

bool ItemsData::Owns(const IItem& item) const
{
    return std::any_of(items.begin(), items.end(),
                       [&item](const std::unique_ptr<IItem>& owned) { return owned.get() == &item; });
}

bool ItemsData::IsEquipped(const IItem& item) const
{
    return std::find(equippedItems.begin(), equippedItems.end(), &item) != equippedItems.end();
}

}  // namespace Game::Items

namespace Platform
{
namespace
{

using Game::Items::IItem;
using Game::Items::ItemData;
using Game::Items::SavedItemClasses;

constexpr const char* IdKey = "$id";
constexpr const char* RefKey = "$ref";
constexpr const char* TypeKey = "$type";
constexpr const char* DataKey = "data";

// Saved names are outside input: quoted and cut short before they reach the log.
std::string Quoted(std::string_view name)
{
    constexpr std::size_t MaxShown = 80;
    if (name.size() <= MaxShown)
        return "\"" + std::string(name) + "\"";
    return "\"" + std::string(name.substr(0, MaxShown)) + "...\"";
}

void Skip(const std::string& why) { Log::Warning("[ItemsData] " + why + "; the entry was skipped"); }

std::optional<std::string_view> TypeNameOf(const JsonValue& entry)
{
    const auto found = entry.find(TypeKey);
    if (found == entry.end() || !found->is_string())
        return std::nullopt;
    // The view points into the JSON string, so it is valid only as long as the entry.
    return found->get_ref<const std::string&>();
}

std::optional<std::int64_t> IntegerAt(const JsonValue& entry, const char* key)
{
    const auto found = entry.find(key);
    if (found == entry.end())
        return std::nullopt;
    return Json::ReadInt64(*found);
}

// Both the item's class and its data's class need a saved name, since reading rebuilds each from
// its own name. If either is missing the item is left out and the rest of the list is still
// written.
std::optional<JsonValue> WriteItem(const IItem& item, std::int64_t id)
{
    const std::string_view itemClass = SavedItemClasses::NameOf(item);
    const std::string_view dataClass = SavedItemClasses::NameOf(item.Data());
    if (itemClass.empty() || dataClass.empty())
    {
        Log::Error("[ItemsData] an item of a class outside the saved classes cannot be saved; it was left out");
        return std::nullopt;
    }
    JsonValue data = JsonValue::object();
    data[TypeKey] = std::string(dataClass);
    item.Data().WriteFields(data);
    JsonValue entry = JsonValue::object();
    entry[IdKey] = id;
    entry[TypeKey] = std::string(itemClass);
    entry[DataKey] = std::move(data);
    return entry;
}

// Checks from the outside in: typed data, a known class, a class this item can hold, then the
// fields. The first failure logs a warning and returns null, which makes the caller drop the whole
// item.
std::unique_ptr<ItemData> ReadData(const JsonValue& entry, std::string_view itemClass, const Game::Items::AItem& item)
{
    const auto found = entry.find(DataKey);
    const std::optional<std::string_view> dataClass =
        found != entry.end() && found->is_object() ? TypeNameOf(*found) : std::nullopt;
    // Past this check `found` is known to point at an object, which is why it can be dereferenced
    // further down.
    if (!dataClass.has_value())
    {
        Skip("the saved item " + Quoted(itemClass) + " has no typed data");
        return nullptr;
    }
    std::unique_ptr<ItemData> data = SavedItemClasses::CreateData(*dataClass);
    if (data == nullptr)
    {
        Skip("the saved item " + Quoted(itemClass) + " has data of the unknown class " + Quoted(*dataClass));
        return nullptr;
    }
    // Asked before any field is read, so that SetData() is not handed a record of another item's
    // class.
    if (!item.CanHold(*data))
    {
        Skip("the saved item " + Quoted(itemClass) + " cannot hold data of the class " + Quoted(*dataClass));
        return nullptr;
    }
    std::string error;
    if (!data->ReadFields(*found, error))
    {
        Skip("the data of the saved item " + Quoted(itemClass) + " could not be read (" + error + ")");
        return nullptr;
    }
    return data;
}

std::unique_ptr<IItem> ReadItem(const JsonValue& entry)
{
    const std::optional<std::string_view> itemClass = TypeNameOf(entry);
    if (!itemClass.has_value())
    {
        Skip("a saved item names no class");
        return nullptr;
    }
    std::unique_ptr<Game::Items::AItem> item = SavedItemClasses::CreateItem(*itemClass);
    if (item == nullptr)
    {
        Skip("a saved item names the unknown class " + Quoted(*itemClass));
        return nullptr;
    }
    std::unique_ptr<ItemData> data = ReadData(entry, *itemClass, *item);
    if (data == nullptr)
        return nullptr;
    item->SetData(std::move(data));
    return item;
}

// Returns true with a null `list` when the key is missing or null, so callers must treat null as
// an empty list. On success `list` points into `json` and must not outlive it.
bool ReadList(const JsonValue& json, const char* key, const JsonValue*& list, std::string& error)
{
    list = nullptr;
    const auto found = json.find(key);
    if (found == json.end() || found->is_null())
        return true;
    if (!found->is_array())
    {
        error = std::string(key) + ": expected an array";
        return false;
    }
    list = &*found;
    return true;
}

}  // namespace

// The id map is shared by both lists, so the second list can refer to items the first one wrote.
// With two owned items and the second equipped, the items get ids 1 and 2 and the equipped list
// becomes a single {"$ref": 2}.
JsonValue JsonField<Game::Items::ItemsData>::Write(const Game::Items::ItemsData& record)
{
    std::map<const IItem*, std::int64_t> ids;
    const auto writeList = [&ids](const auto& list) {
        JsonValue array = JsonValue::array();
        for (const auto& pointer : list)
        {
            const IItem& item = *pointer;
            if (const auto written = ids.find(&item); written != ids.end())
            {
                array.push_back(JsonValue::object({{RefKey, written->second}}));
                continue;
            }
            // Ids start at 1 and are taken only by items that were really written: after a failed
            // item the map has not grown, so the next item gets the same number.
            const std::int64_t id = static_cast<std::int64_t>(ids.size()) + 1;
            if (std::optional<JsonValue> entry = WriteItem(item, id))
            {
                ids.emplace(&item, id);
                array.push_back(std::move(*entry));
            }
        }
        return array;
    };
    JsonValue object = JsonValue::object();
    // Must be written before the equipped list: reading takes full items only from "items" and
    // references only from "equippedItems".
    object["items"] = writeList(record.items);
    object["equippedItems"] = writeList(record.equippedItems);
    return object;
}

// Fills a local record and moves it into `record` at the very end, so a failed read leaves the
// caller's record unchanged. A JSON null is not an error and gives an empty record.
bool JsonField<Game::Items::ItemsData>::Read(const JsonValue& json, Game::Items::ItemsData& record, std::string& error)
{
    if (json.is_null())
    {
        record = Game::Items::ItemsData();
        return true;
    }
    if (!json.is_object())
    {
        error = "expected an object";
        return false;
    }
    const JsonValue* items = nullptr;
    const JsonValue* equippedItems = nullptr;
    if (!ReadList(json, "items", items, error) || !ReadList(json, "equippedItems", equippedItems, error))
        return false;

    static const JsonValue NoEntries = JsonValue::array();
    Game::Items::ItemsData read;
    std::map<std::int64_t, IItem*> byId;
    for (const JsonValue& entry : items != nullptr ? *items : NoEntries)
    {
        if (!entry.is_object() || entry.contains(RefKey))
        {
            Skip("an owned entry is not a saved item");
            continue;
        }
        std::unique_ptr<IItem> item = ReadItem(entry);
        if (item == nullptr)
            continue;
        // On a repeated id the first item keeps it. An item without a usable id is still owned,
        // but no equipped entry can name it.
        if (const std::optional<std::int64_t> id = IntegerAt(entry, IdKey))
            byId.emplace(*id, item.get());
        read.items.push_back(std::move(item));
    }
    for (const JsonValue& entry : equippedItems != nullptr ? *equippedItems : NoEntries)
    {
        const std::optional<std::int64_t> id = entry.is_object() ? IntegerAt(entry, RefKey) : std::nullopt;
        const auto owned = id.has_value() ? byId.find(*id) : byId.end();
        if (owned == byId.end())
        {
            Skip("an equipped entry names no owned item");
            continue;
        }
        read.equippedItems.push_back(owned->second);
    }
    // Moving the vectors leaves the items where they are on the heap, so the equipped pointers
    // stay correct.
    record = std::move(read);
    return true;
}

}  // namespace Platform
