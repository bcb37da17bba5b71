#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Platform
{

/// One stored value; the alternative is the entry's type (index 0 text, 1 int32, 2 float32).
using KeyValueEntry = std::variant<std::string, std::int32_t, float>;

/// Typed values by key, on the main thread.
/// Every change (set or delete) is pending until Flush, which commits all of them together or none:
/// a crash between two flushes loses the pending changes but never leaves half of them stored.
/// Reads always see the pending changes. Reading an entry of another type than asked gives the default.
class KeyValueStore
{
public:
    KeyValueStore() = default;
    virtual ~KeyValueStore() = default;
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    /// Commits every pending change in one transaction. On failure the changes stay pending
    /// (still visible to reads, retried by the next flush) and false is returned.
    bool Flush();
    bool HasPendingChanges() const { return !m_pending.empty(); }

protected:
    using Entries = std::map<std::string, KeyValueEntry, std::less<>>;
    /// A value is a set; no value is a delete.
    using Changes = std::map<std::string, std::optional<KeyValueEntry>, std::less<>>;

    /// Makes the changes durable, all or nothing; true when they are.
    virtual bool CommitChanges(const Changes& changes) = 0;

    const Entries& CommittedEntries() const { return m_committed; }
    /// For loading at start and for test seeding: bypasses the pending layer.
    void SetCommitted(std::string key, KeyValueEntry entry) { m_committed.insert_or_assign(std::move(key), std::move(entry)); }
    void DiscardPendingChanges() { m_pending.clear(); }

private:
    const KeyValueEntry* Find(std::string_view key) const;
    void SetPending(std::string_view key, std::optional<KeyValueEntry> change);

    Entries m_committed;  // what storage holds after the last successful flush
    Changes m_pending;    // applied over m_committed by reads, written by Flush
};

}  // namespace Platform
