/*
 * Finds candidate pairs of boxes without comparing every box with every other. `FindPairs` turns
 * each box into a range of grid cells, sorts the cells into hashed buckets and pairs boxes that
 * share a cell. Boxes covering too many cells stay out of the buckets and are compared with all
 * items instead. The passes share member arrays that are refilled on each call, so ranges and
 * large flags must be ready before `FillBuckets`, and buckets before `PairWithinBuckets`.
 */
#include "platform/physics/ContactGrid.h"

#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>

namespace Platform
{

ContactGrid::ContactGrid(float cellSize, int maxCellsPerProxy)
    : m_cellSize(cellSize > 0.0f ? cellSize : 1.0f),
      m_inverseCellSize(1.0f / m_cellSize),
      m_maxCellsPerProxy(std::max(1, maxCellsPerProxy)),
      m_bucketStart(BucketCount + 1, 0),
      m_cursor(BucketCount, 0)
{
}

void ContactGrid::Reserve(std::size_t proxies)
{
    m_ranges.reserve(proxies);
    m_isLarge.reserve(proxies);
    m_large.reserve(proxies);
    // A small shape straddles up to four cells.
    m_entries.reserve(proxies * 4);
}

ContactGrid::CellRange ContactGrid::RangeOf(const Aabb& bounds) const
{
    // Saturating: a collider flung far away (or to NaN) lands in some cell instead of overflowing.
    auto cell = [this](float v) { return Mathf::TruncToInt32(std::floor(static_cast<double>(v) * m_inverseCellSize)); };
    return {cell(bounds.Min.x), cell(bounds.Min.y), cell(bounds.Max.x), cell(bounds.Max.y)};
}

// Negative cells wrap to unsigned, where the multiplication is well defined. The mask reaches
// every bucket only if `BucketCount` is a power of two.
std::uint32_t ContactGrid::BucketOf(std::int32_t x, std::int32_t y)
{
    const std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
    return h & (BucketCount - 1);
}

void ContactGrid::FindPairs(std::span<const Item> items, std::vector<Pair>& pairs)
{
    pairs.clear();
    const std::size_t count = items.size();
    m_ranges.resize(count);
    m_isLarge.assign(count, 0);
    m_large.clear();
    for (std::size_t i = 0; i < count; ++i)
    {
        const CellRange range = RangeOf(items[i].Bounds);
        m_ranges[i] = range;
        // Both ends are inclusive, so a box within one cell has width 1. Saturated ends can span
        // the whole 32-bit range, hence the 64-bit subtraction.
        const std::int64_t width = static_cast<std::int64_t>(range.X1) - range.X0 + 1;
        const std::int64_t height = static_cast<std::int64_t>(range.Y1) - range.Y0 + 1;
        // The sides are tested first so that the product is formed only from small values and
        // cannot overflow.
        if (width > m_maxCellsPerProxy || height > m_maxCellsPerProxy || width * height > m_maxCellsPerProxy)
        {
            m_isLarge[i] = 1;
            m_large.push_back(static_cast<std::uint32_t>(i));
        }
    }
    FillBuckets();
    PairWithinBuckets(items, pairs);
    PairLarge(items, pairs);
}

// A counting sort: count entries per bucket, turn the counts into start positions, then place the
// entries. Both walks must visit the same cells, or entries would run past their bucket.
void ContactGrid::FillBuckets()
{
    std::fill(m_bucketStart.begin(), m_bucketStart.end(), 0u);
    std::size_t total = 0;
    for (std::size_t i = 0; i < m_ranges.size(); ++i)
    {
        if (m_isLarge[i] != 0)
            continue;
        const CellRange& r = m_ranges[i];
        for (std::int32_t y = r.Y0; y <= r.Y1; ++y)
            for (std::int32_t x = r.X0; x <= r.X1; ++x)
            {
                // Counted one slot up, so the running sum below yields starts: counts 2, 0, 1 are
                // stored as 0, 2, 0, 1 and become 0, 2, 2, 3.
                ++m_bucketStart[BucketOf(x, y) + 1];
                ++total;
            }
    }
    for (std::uint32_t b = 0; b < BucketCount; ++b)
        m_bucketStart[b + 1] += m_bucketStart[b];
    // Placing advances the cursors, so they are a copy; `m_bucketStart` must stay intact for the
    // pairing pass.
    std::copy(m_bucketStart.begin(), m_bucketStart.end() - 1, m_cursor.begin());
    m_entries.resize(total);
    for (std::size_t i = 0; i < m_ranges.size(); ++i)
    {
        if (m_isLarge[i] != 0)
            continue;
        const CellRange& r = m_ranges[i];
        for (std::int32_t y = r.Y0; y <= r.Y1; ++y)
            for (std::int32_t x = r.X0; x <= r.X1; ++x)
                m_entries[m_cursor[BucketOf(x, y)]++] = Entry{static_cast<std::uint32_t>(i), x, y};
    }
}

void ContactGrid::PairWithinBuckets(std::span<const Item> items, std::vector<Pair>& pairs) const
{
    for (std::uint32_t b = 0; b < BucketCount; ++b)
    {
        const std::uint32_t end = m_bucketStart[b + 1];
        for (std::uint32_t i = m_bucketStart[b]; i < end; ++i)
        {
            const Entry& first = m_entries[i];
            const CellRange& firstRange = m_ranges[first.Proxy];
            for (std::uint32_t j = i + 1; j < end; ++j)
            {
                const Entry& second = m_entries[j];
                if (second.X != first.X || second.Y != first.Y)
                    continue;  // another cell hashed into this bucket
                // Two proxies share every cell of their overlap; only its lowest corner reports them.
                const CellRange& secondRange = m_ranges[second.Proxy];
                // With x ranges 0..2 and 1..3 in one row, cells 1 and 2 are shared, and only cell
                // 1, the larger of the two starts, reports the pair.
                if (first.X != std::max(firstRange.X0, secondRange.X0) || first.Y != std::max(firstRange.Y0, secondRange.Y0))
                    continue;
                if (!MayReport(items[first.Proxy], items[second.Proxy]))
                    continue;
                // The lower index goes first, so a pair reads the same whichever entry was met
                // first.
                pairs.emplace_back(std::min(first.Proxy, second.Proxy), std::max(first.Proxy, second.Proxy));
            }
        }
    }
}

// Large proxies are in no bucket, so each is tried against all items, small ones included. The
// cost grows with the number of large proxies times the number of items.
void ContactGrid::PairLarge(std::span<const Item> items, std::vector<Pair>& pairs) const
{
    for (std::uint32_t large : m_large)
    {
        for (std::uint32_t other = 0; other < items.size(); ++other)
        {
            // Two large proxies meet once, from the lower one.
            if (other == large || (m_isLarge[other] != 0 && other < large))
                continue;
            if (MayReport(items[large], items[other]))
                pairs.emplace_back(std::min(large, other), std::max(large, other));
        }
    }
}

}  // namespace Platform
