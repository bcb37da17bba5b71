#pragma once

#include <memory>
#include <string_view>

namespace Game::Items
{

class AItem;
class IItem;
class ItemData;

/// The fixed table of the classes a saved items record may name: the game's six item classes and three
/// item data classes, by full name. Saved text never chooses anything else to build.
class SavedItemClasses final
{
public:
    /// The saved name of the item's class; empty for a class outside the table.
    static std::string_view NameOf(const IItem& item);
    static std::string_view NameOf(const ItemData& data);

    /// A new item of the named class, made by its constructor (the default weapon gets its built-in
    /// entry, an ability a fresh record of its type), not yet initialised; null for a name outside the table.
    static std::unique_ptr<AItem> CreateItem(std::string_view name);
    /// A new record of the named class with its defaults; null for a name outside the table.
    static std::unique_ptr<ItemData> CreateData(std::string_view name);
};

}  // namespace Game::Items
