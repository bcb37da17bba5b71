#pragma once

#include "platform/storage/KeyValueStore.h"

#include <initializer_list>
#include <utility>

namespace Platform
{

/// The store of headless runs and tests: committed entries live in memory, with hooks to seed
/// entries (of any type, so a test can plant a corrupt value), count flushes and simulate a crash.
class MemoryKeyValueStore final : public KeyValueStore
{
public:
    MemoryKeyValueStore() = default;
    MemoryKeyValueStore(std::initializer_list<std::pair<const std::string, KeyValueEntry>> seed);

    /// Stores the entry as already committed, as if an earlier run had flushed it.
    void Seed(std::string key, KeyValueEntry entry) { SetCommitted(std::move(key), std::move(entry)); }
    /// A simulated crash: every change since the last flush is lost.
    void DropUnflushed() { DiscardPendingChanges(); }

    /// Every call of Flush counts, also one with nothing pending.
    int FlushCount() const { return m_flushCount; }
    /// What a restart would find.
    const Entries& Committed() const { return CommittedEntries(); }

protected:
    bool CommitChanges(const Changes& changes) override;

private:
    int m_flushCount = 0;
};

}  // namespace Platform
