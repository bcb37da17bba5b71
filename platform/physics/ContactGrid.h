#pragma once

#include "platform/physics/WorldShape.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace Platform
{

/// The broad phase: a uniform grid hashed into a fixed number of buckets, rebuilt from the bounds of
/// every taking-part collider on each step. It finds each pair of overlapping bounds exactly once; a
/// proxy spanning many cells (a long beam, a wide front) is kept aside and tested against all others.
/// Its buffers keep their size between steps, so a steady scene allocates nothing.
class ContactGrid final
{
public:
    using Pair = std::pair<std::uint32_t, std::uint32_t>;  // proxy indices, first < second

    /// What the grid knows of a collider: its bounds, its layer's bit and the layers it reports contacts
    /// with, so pairs that could never report are not even listed.
    struct Item
    {
        Aabb Bounds;
        std::uint32_t LayerBit = 0;
        std::uint32_t ContactMask = 0;
    };

    explicit ContactGrid(float cellSize = 1.0f, int maxCellsPerProxy = 64);

    void Reserve(std::size_t proxies);
    float GetCellSize() const { return m_cellSize; }
    /// Replaces `pairs` with every pair whose bounds overlap and whose layers report contacts, in no
    /// particular order.
    void FindPairs(std::span<const Item> items, std::vector<Pair>& pairs);

private:
    struct CellRange
    {
        std::int32_t X0 = 0;
        std::int32_t Y0 = 0;
        std::int32_t X1 = -1;
        std::int32_t Y1 = -1;
    };
    struct Entry
    {
        std::uint32_t Proxy = 0;
        std::int32_t X = 0;
        std::int32_t Y = 0;
    };

    static constexpr std::uint32_t BucketCount = 4096;  // a power of two

    CellRange RangeOf(const Aabb& bounds) const;
    static std::uint32_t BucketOf(std::int32_t x, std::int32_t y);
    static bool MayReport(const Item& a, const Item& b)
    {
        return (a.ContactMask & b.LayerBit) != 0 && a.Bounds.Overlaps(b.Bounds);
    }
    void FillBuckets();
    void PairWithinBuckets(std::span<const Item> items, std::vector<Pair>& pairs) const;
    void PairLarge(std::span<const Item> items, std::vector<Pair>& pairs) const;

    float m_cellSize;
    float m_inverseCellSize;
    int m_maxCellsPerProxy;
    std::vector<CellRange> m_ranges;
    std::vector<std::uint8_t> m_isLarge;
    std::vector<std::uint32_t> m_large;
    std::vector<std::uint32_t> m_bucketStart;  // BucketCount + 1 offsets into m_entries
    std::vector<std::uint32_t> m_cursor;
    std::vector<Entry> m_entries;
};

}  // namespace Platform
