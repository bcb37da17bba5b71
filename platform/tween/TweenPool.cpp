/*
 * Hands out tween and sequence records by index from fixed blocks and takes them back for reuse.
 * Allocate pops a free index, stamps the record with a new generation and enters it in the live
 * list; Retire removes it from that list and either clears it or, while a Guard is held, queues it
 * for the outermost Guard to clear. Find turns an index and generation back into a record. The
 * free lists are stacks read from the back, so push order decides which slot is reused next.
 */
#include "platform/tween/TweenPool.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <string>

namespace Platform
{
namespace
{
// Process-wide, so a handle kept from an earlier manager (a previous test) never matches a new record.
std::uint32_t g_nextGeneration = 1;

std::uint32_t NextGeneration()
{
    // Zero marks a free record, so the counter steps over it on wrapping: after 4294967295 comes
    // 1.
    const std::uint32_t generation = g_nextGeneration++;
    if (g_nextGeneration == 0)
        g_nextGeneration = 1;
    return generation;
}
}  // namespace

TweenPool::TweenPool(int tweenCapacity, int sequenceCapacity) { Reserve(tweenCapacity, sequenceCapacity); }

void TweenPool::Reserve(int tweenCapacity, int sequenceCapacity)
{
    // The floor of 1 matters to Grow, whose doubling would never leave 0.
    m_tweenCapacity = std::max({m_tweenCapacity, tweenCapacity, 1});
    m_sequenceCapacity = std::max({m_sequenceCapacity, sequenceCapacity, 1});
    const auto records = static_cast<std::uint32_t>(m_tweenCapacity + m_sequenceCapacity);
    EnsureRecords(records);
    EnsureSequences(static_cast<std::uint32_t>(m_sequenceCapacity));
    m_retired.reserve(records);
    m_live.reserve(records);
}

void TweenPool::EnsureRecords(std::uint32_t count)
{
    if (count <= m_size)
        return;
    const std::uint32_t oldSize = m_size;
    // Rounds up to whole blocks: 120 records need (120 + 63) / 64 = 2 blocks, which gives 128.
    const std::uint32_t blocks = (count + BlockSize - 1) / BlockSize;
    while (m_blocks.size() < blocks)
    {
        m_blocks.push_back(std::make_unique<TweenRecord[]>(BlockSize));
        m_size += BlockSize;
    }
    m_livePosition.resize(m_size, 0);
    // The new records go under the free ones already there; within them the lowest index comes first.
    std::vector<std::uint32_t> free;
    free.reserve(m_size);
    for (std::uint32_t index = m_size; index-- > oldSize;)
        free.push_back(index);
    free.insert(free.end(), m_freeRecords.begin(), m_freeRecords.end());
    m_freeRecords = std::move(free);
}

void TweenPool::EnsureSequences(std::uint32_t count)
{
    m_freeSequences.reserve(count);
    while (m_sequences.size() < count)
    {
        auto data = std::make_unique<SequenceData>();
        data->Entries.reserve(EntriesPerSequence);
        m_sequences.push_back(std::move(data));
        // Inserting at the front keeps older free slots at the back, where Allocate takes them
        // first.
        m_freeSequences.insert(m_freeSequences.begin(), static_cast<std::uint32_t>(m_sequences.size() - 1));
    }
}

void TweenPool::Grow(TweenKind kind)
{
    if (kind == TweenKind::Sequence)
    {
        const int grown = m_sequenceCapacity * 2;
        Log::Warning("Tween capacity reached (" + std::to_string(m_sequenceCapacity) + " sequences): growing to " +
                     std::to_string(grown));
        Reserve(m_tweenCapacity, grown);
    }
    else
    {
        const int grown = m_tweenCapacity * 2;
        Log::Warning("Tween capacity reached (" + std::to_string(m_tweenCapacity) + " tweens): growing to " +
                     std::to_string(grown));
        Reserve(grown, m_sequenceCapacity);
    }
}

std::uint32_t TweenPool::Allocate(TweenKind kind)
{
    if (kind == TweenKind::Sequence ? m_liveSequences >= m_sequenceCapacity : m_liveTweens >= m_tweenCapacity)
        Grow(kind);
    // Retired records still hold their slots while callbacks run; past the preallocation, add blocks.
    if (m_freeRecords.empty())
        EnsureRecords(m_size + BlockSize);
    const std::uint32_t index = m_freeRecords.back();
    m_freeRecords.pop_back();
    TweenRecord& record = (*this)[index];
    record.Generation = NextGeneration();
    record.Kind = kind;
    m_livePosition[index] = static_cast<std::uint32_t>(m_live.size());
    // The key is still null here, since Clear reset the record; SetTarget fills in both copies.
    m_live.push_back({index, record.Target.Key});
    if (kind == TweenKind::Sequence)
    {
        if (m_freeSequences.empty())
            EnsureSequences(static_cast<std::uint32_t>(m_sequences.size()) + 1);
        record.SequenceSlot = m_freeSequences.back();
        m_freeSequences.pop_back();
        ++m_liveSequences;
    }
    else
    {
        ++m_liveTweens;
    }
    return index;
}

void TweenPool::Retire(std::uint32_t index)
{
    TweenRecord& record = (*this)[index];
    const std::uint32_t position = m_livePosition[index];
    // Fills the gap with the last entry: retiring record 4 from 4, 7, 9 leaves 9, 7, and record
    // 9's position becomes 0. A second call for the same record would act on a stale position and
    // drop another one.
    m_live[position] = m_live.back();
    m_livePosition[m_live[position].Index] = position;
    m_live.pop_back();
    if (record.Kind == TweenKind::Sequence)
        --m_liveSequences;
    else
        --m_liveTweens;
    if (m_depth == 0)
        Clear(index);
    else
        m_retired.push_back(index);
}

TweenRecord* TweenPool::Find(std::uint32_t index, std::uint32_t generation)
{
    return const_cast<TweenRecord*>(static_cast<const TweenPool&>(*this).Find(index, generation));
}

const TweenRecord* TweenPool::Find(std::uint32_t index, std::uint32_t generation) const
{
    // Free records have generation 0, so a handle with generation 0 must be refused before the
    // comparison below.
    if (generation == 0 || index >= m_size)
        return nullptr;
    const TweenRecord& record = (*this)[index];
    // An ended record keeps its generation until Clear, so the flag is what makes its handles
    // stale.
    return record.Generation == generation && !record.Ended ? &record : nullptr;
}

void TweenPool::Clear(std::uint32_t index)
{
    TweenRecord& record = (*this)[index];
    if (record.Kind == TweenKind::Sequence)
    {
        // Entries go first: their callbacks' closures may be the last holders of game objects.
        m_sequences[record.SequenceSlot]->Entries.clear();
        m_sequences[record.SequenceSlot]->LastStart = 0.0;
        m_freeSequences.push_back(record.SequenceSlot);
    }
    record = TweenRecord{};
    // Pushed last, so a closure destroyed by the reset cannot be given this slot by Allocate.
    m_freeRecords.push_back(index);
}

TweenPool::Guard::~Guard()
{
    if (--m_pool.m_depth != 0)
        return;
    // Clearing destroys closures, whose destructors may reach back into the tweens; guard that too.
    ++m_pool.m_depth;
    // Tests the list anew each time, because a closure's destructor may retire more records during
    // Clear.
    while (!m_pool.m_retired.empty())
    {
        const std::uint32_t index = m_pool.m_retired.back();
        m_pool.m_retired.pop_back();
        m_pool.Clear(index);
    }
    --m_pool.m_depth;
}

}  // namespace Platform
