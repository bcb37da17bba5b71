/*
 * Answers typed reads from two layered maps: pending changes first, then committed entries.
 * Setters and DeleteKey only record a pending change through SetPending, and the getters and
 * HasKey look up through Find. Flush hands the pending map to the subclass's CommitChanges and,
 * once that succeeds, folds it into the committed map and empties it.
 */
#include "platform/storage/KeyValueStore.h"

namespace Platform
{

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const
{
    const KeyValueEntry* entry = Find(key);
    const auto* value = entry != nullptr ? std::get_if<std::string>(entry) : nullptr;
    return value != nullptr ? *value : std::string(defaultValue);
}

std::int32_t KeyValueStore::GetInt(std::string_view key, std::int32_t defaultValue) const
{
    const KeyValueEntry* entry = Find(key);
    const auto* value = entry != nullptr ? std::get_if<std::int32_t>(entry) : nullptr;
    return value != nullptr ? *value : defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const
{
    const KeyValueEntry* entry = Find(key);
    const auto* value = entry != nullptr ? std::get_if<float>(entry) : nullptr;
    return value != nullptr ? *value : defaultValue;
}

void KeyValueStore::SetString(std::string_view key, std::string_view value)
{
    // The alternative is named because a string_view does not convert to std::string implicitly.
    SetPending(key, KeyValueEntry(std::in_place_type<std::string>, value));
}

void KeyValueStore::SetInt(std::string_view key, std::int32_t value) { SetPending(key, KeyValueEntry(value)); }

void KeyValueStore::SetFloat(std::string_view key, float value) { SetPending(key, KeyValueEntry(value)); }

bool KeyValueStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

// An empty optional marks the delete, hiding a committed value from Find until Flush erases it.
void KeyValueStore::DeleteKey(std::string_view key) { SetPending(key, std::nullopt); }

bool KeyValueStore::Flush()
{
    if (!CommitChanges(m_pending))
        return false;
    // Reached only after a successful commit, so a failure leaves both maps as they were. Values
    // can be moved out because the pending map is cleared right after.
    for (auto& [key, change] : m_pending)
    {
        if (change.has_value())
            m_committed.insert_or_assign(key, std::move(*change));
        else if (auto it = m_committed.find(key); it != m_committed.end())
            m_committed.erase(it);
    }
    m_pending.clear();
    return true;
}

const KeyValueEntry* KeyValueStore::Find(std::string_view key) const
{
    // A pending entry settles the lookup even when it is a delete: falling through to m_committed
    // would bring the old value back.
    if (auto pending = m_pending.find(key); pending != m_pending.end())
        return pending->second.has_value() ? &*pending->second : nullptr;
    auto committed = m_committed.find(key);
    return committed != m_committed.end() ? &committed->second : nullptr;
}

void KeyValueStore::SetPending(std::string_view key, std::optional<KeyValueEntry> change)
{
    if (auto it = m_pending.find(key); it != m_pending.end())
        it->second = std::move(change);
    else
        m_pending.emplace(std::string(key), std::move(change));
}

}  // namespace Platform
