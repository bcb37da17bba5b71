#pragma once

#include "src/items/model/ItemStatType.h"
#include "src/items/model/ItemType.h"

#include "src/frameworks/injection/IInitializable.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Game::Items
{

class ItemData;

/// An owned item: what the lists of the player's items hold.
class IItem : public Kestrane::InjectionFramework::IInitializable
{
public:
    virtual ItemData& Data() = 0;
    virtual const ItemData& Data() const = 0;
    virtual ::Game::Items::ItemType ItemType() const = 0;
    virtual ::Game::Items::ItemStatType ItemStatType() const = 0;
    virtual void UpgradeItem() = 0;
    virtual float GetItemStat() const = 0;
    /// Tier indices, ascending.
    virtual std::vector<std::int32_t> GetOpenedImprovements() const = 0;
    virtual std::vector<std::int32_t> GetSelectedImprovements() const = 0;
    /// An independent copy with its own data, for copies of the saved record.
    virtual std::unique_ptr<IItem> Clone() const = 0;

protected:
    IItem() = default;
    IItem(const IItem&) = default;
    IItem& operator=(const IItem&) = default;
};

}  // namespace Game::Items
