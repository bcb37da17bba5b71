/*
 * Guards the one data record of an item and works out which tiers a level opens. The constructor
 * and SetData both refuse null, so Data can dereference without a check.
 */
#include "src/items/model/AItem.h"

#include <limits>
#include <stdexcept>
#include <utility>

namespace Game::Items
{

AItem::AItem(std::unique_ptr<ItemData> initialData) : data(std::move(initialData))
{
    // CanHold is not asked here: a virtual call from this constructor would not reach a derived
    // override.
    if (data == nullptr)
        throw std::invalid_argument("An item needs its data record");
}

AItem::AItem(const AItem& other) : IItem(other), data(other.data->Clone()) {}

void AItem::SetData(std::unique_ptr<ItemData> newData)
{
    if (newData == nullptr)
        throw std::invalid_argument("An item needs its data record");
    // Both checks come before the move, so a refused record leaves the old one in place.
    if (!CanHold(*newData))
        throw std::invalid_argument("The item cannot hold a data record of this class");
    data = std::move(newData);
}

bool AItem::CanHold(const ItemData&) const { return true; }

void AItem::UpgradeItem()
{
    if (data->Level < std::numeric_limits<std::int32_t>::max())
        ++data->Level;
}

std::vector<std::int32_t> AItem::OpenedTiers(const std::vector<std::int32_t>& levelThresholds, std::int32_t level)
{
    std::vector<std::int32_t> opened;
    for (std::size_t i = 0; i < levelThresholds.size(); ++i)
    {
        // Thresholds {1, 3, 2} at level 2 give the indices 0 and 2.
        if (levelThresholds[i] <= level)
            opened.push_back(static_cast<std::int32_t>(i));
    }
    return opened;
}

}  // namespace Game::Items
