#pragma once

#include "platform/tween/TweenRecord.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Platform
{

/// The preallocated records of every tween and sequence. Capacity is counted apart for tweens and
/// for sequences; going past either grows the storage (doubling that capacity) and logs a warning,
/// so a game that stays within its settings allocates nothing to make tweens.
class TweenPool final
{
public:
    TweenPool(int tweenCapacity, int sequenceCapacity);
    TweenPool(const TweenPool&) = delete;
    TweenPool& operator=(const TweenPool&) = delete;

    /// Raises the capacities (they never shrink) and preallocates the records for them.
    void Reserve(int tweenCapacity, int sequenceCapacity);
    int TweenCapacity() const { return m_tweenCapacity; }
    int SequenceCapacity() const { return m_sequenceCapacity; }
    int LiveTweens() const { return m_liveTweens; }
    int LiveSequences() const { return m_liveSequences; }

    std::uint32_t Allocate(TweenKind kind);
    /// The record is counted out at once; it is cleared and reused once no callback runs (see Guard).
    void Retire(std::uint32_t index);

    std::uint32_t Size() const { return m_size; }
    /// A record in use, with the target its tween drives, for the searches by target that every pooled
    /// object makes as it goes back: scanning these is scanning the live tweens, not the whole storage.
    struct LiveRecord
    {
        std::uint32_t Index;
        const void* TargetKey;
    };
    /// Every record allocated and not yet retired, in no particular order.
    const std::vector<LiveRecord>& LiveRecords() const { return m_live; }
    /// Sets a live record's target, and the live list's copy of its key with it.
    void SetTarget(std::uint32_t index, const TweenTarget& target)
    {
        (*this)[index].Target = target;
        m_live[m_livePosition[index]].TargetKey = target.Key;
    }
    TweenRecord& operator[](std::uint32_t index) { return m_blocks[index / BlockSize][index % BlockSize]; }
    const TweenRecord& operator[](std::uint32_t index) const { return m_blocks[index / BlockSize][index % BlockSize]; }
    SequenceData& Sequence(std::uint32_t slot) { return *m_sequences[slot]; }
    /// The record a handle names, or null when it ended or its slot was reused.
    TweenRecord* Find(std::uint32_t index, std::uint32_t generation);
    const TweenRecord* Find(std::uint32_t index, std::uint32_t generation) const;

    /// Held around everything that may call game code. Records retired meanwhile are cleared when the
    /// outermost guard goes: a callback must never see the closure it runs from destroyed.
    class Guard final
    {
    public:
        explicit Guard(TweenPool& pool) : m_pool(pool) { ++m_pool.m_depth; }
        ~Guard();
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        TweenPool& m_pool;
    };

private:
    static constexpr std::uint32_t BlockSize = 64;
    static constexpr std::size_t EntriesPerSequence = 16;

    void EnsureRecords(std::uint32_t count);
    void EnsureSequences(std::uint32_t count);
    void Clear(std::uint32_t index);
    void Grow(TweenKind kind);

    std::vector<std::unique_ptr<TweenRecord[]>> m_blocks;
    std::uint32_t m_size = 0;
    std::vector<std::uint32_t> m_freeRecords;
    std::vector<std::unique_ptr<SequenceData>> m_sequences;
    std::vector<std::uint32_t> m_freeSequences;
    std::vector<std::uint32_t> m_retired;
    std::vector<LiveRecord> m_live;
    std::vector<std::uint32_t> m_livePosition;  // by record index: where it sits in m_live while live
    int m_tweenCapacity = 0;
    int m_sequenceCapacity = 0;
    int m_liveTweens = 0;
    int m_liveSequences = 0;
    int m_depth = 0;
};

}  // namespace Platform
