#pragma once

#include "src/items/model/IItem.h"
#include "src/items/model/ItemData.h"

#include <memory>

namespace Game::Items
{

/// The common base of every item class: the one saved field `data`.
class AItem : public IItem
{
public:
    ItemData& Data() override { return *data; }
    const ItemData& Data() const override { return *data; }
    /// Puts a restored record in. Throws std::invalid_argument for null or a record the class cannot hold.
    void SetData(std::unique_ptr<ItemData> newData);
    /// Whether the class can keep this record as its data (a weapon needs a weapon record).
    virtual bool CanHold(const ItemData& candidate) const;

    void Init() override {}
    /// One level more; levels only grow, and stop at the largest 32-bit value rather than wrap.
    void UpgradeItem() override;
    float GetItemStat() const override { return 0.0f; }
    std::vector<std::int32_t> GetOpenedImprovements() const override { return {}; }
    std::vector<std::int32_t> GetSelectedImprovements() const override { return {}; }

protected:
    explicit AItem(std::unique_ptr<ItemData> initialData);
    /// A deep copy: the copy gets its own data record.
    AItem(const AItem& other);
    AItem& operator=(const AItem&) = delete;

    /// The indices of the thresholds at most `level`, ascending. Every entry is tested: a higher entry
    /// does not stop the scan.
    static std::vector<std::int32_t> OpenedTiers(const std::vector<std::int32_t>& levelThresholds, std::int32_t level);

private:
    std::unique_ptr<ItemData> data;  // never null
};

}  // namespace Game::Items
