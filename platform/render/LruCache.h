#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace Platform
{

/// A text plus a few integer parameters (face, size, float bit patterns...); unused parameters stay 0.
struct TextCacheKey
{
    std::string_view Text;
    std::array<std::int32_t, 6> Params{};

    bool operator==(const TextCacheKey& other) const { return Text == other.Text && Params == other.Params; }
};

/// Least-recently-used cache keyed by text. A hit allocates nothing, so a steady frame that redraws
/// the same texts costs one hash lookup each; inserts and evictions happen only on a miss.
/// Each entry has a cost (bytes of a texture, say); the oldest entries go once the total passes the budget.
template <class TValue>
class LruCache final
{
public:
    LruCache(std::size_t maxEntries, std::size_t maxCost) : m_maxEntries(maxEntries), m_maxCost(maxCost) {}
    LruCache(const LruCache&) = delete;
    LruCache& operator=(const LruCache&) = delete;

    /// Marks the entry as the most recently used. The pointer lives until the next Insert or Clear.
    TValue* Find(const TextCacheKey& key)
    {
        const auto found = m_index.find(key);
        if (found == m_index.end())
            return nullptr;
        m_entries.splice(m_entries.begin(), m_entries, found->second);
        return &found->second->Value;
    }

    /// Replaces an entry with the same key. The new entry itself is never evicted by its own insert.
    TValue& Insert(const TextCacheKey& key, TValue value, std::size_t cost)
    {
        // Copied before erasing: the key may view the text of the entry it replaces.
        Entry fresh{std::string(key.Text), key.Params, std::move(value), cost};
        Erase(key);
        m_entries.push_front(std::move(fresh));
        Entry& entry = m_entries.front();
        m_index.emplace(TextCacheKey{entry.Text, entry.Params}, m_entries.begin());
        m_totalCost += cost;
        while (m_entries.size() > 1 && (m_entries.size() > m_maxEntries || m_totalCost > m_maxCost))
            EraseOldest();
        return entry.Value;
    }

    /// As Insert, with the value filled in place by `fill(TValue&)`, which must overwrite all of it. Once
    /// the cache holds its most entries, the oldest entry's storage (its text, its value's own buffers)
    /// takes the new one, so a steady stream of new texts (numbers counting down under fire) allocates
    /// nothing.
    template <class Fill>
    TValue& InsertInPlace(const TextCacheKey& key, std::size_t cost, Fill&& fill)
    {
        if (m_entries.size() < m_maxEntries || m_index.find(key) != m_index.end())
        {
            TValue value{};
            fill(value);
            return Insert(key, std::move(value), cost);
        }
        const Iterator oldest = std::prev(m_entries.end());
        auto node = m_index.extract(TextCacheKey{oldest->Text, oldest->Params});
        m_totalCost -= oldest->Cost;
        oldest->Text.assign(key.Text.data(), key.Text.size());
        oldest->Params = key.Params;
        oldest->Cost = cost;
        fill(oldest->Value);
        m_entries.splice(m_entries.begin(), m_entries, oldest);
        node.key() = TextCacheKey{oldest->Text, oldest->Params};
        m_index.insert(std::move(node));
        m_totalCost += cost;
        while (m_entries.size() > 1 && m_totalCost > m_maxCost)
            EraseOldest();
        return oldest->Value;
    }

    void Clear()
    {
        m_index.clear();
        m_entries.clear();
        m_totalCost = 0;
    }

    std::size_t Count() const { return m_entries.size(); }
    std::size_t TotalCost() const { return m_totalCost; }

private:
    struct Entry
    {
        std::string Text;  // the index's key views point into this; list nodes never move
        std::array<std::int32_t, 6> Params;
        TValue Value;
        std::size_t Cost = 0;
    };
    using Iterator = typename std::list<Entry>::iterator;

    struct KeyHash
    {
        std::size_t operator()(const TextCacheKey& key) const
        {
            std::size_t hash = std::hash<std::string_view>{}(key.Text);
            for (const std::int32_t param : key.Params)
                hash = hash * 1099511628211ull ^ static_cast<std::uint32_t>(param);
            return hash;
        }
    };

    void Erase(const TextCacheKey& key)
    {
        const auto found = m_index.find(key);
        if (found == m_index.end())
            return;
        const Iterator entry = found->second;
        m_index.erase(found);
        m_totalCost -= entry->Cost;
        m_entries.erase(entry);
    }

    void EraseOldest()
    {
        Entry& oldest = m_entries.back();
        m_index.erase(TextCacheKey{oldest.Text, oldest.Params});
        m_totalCost -= oldest.Cost;
        m_entries.pop_back();
    }

    std::size_t m_maxEntries;
    std::size_t m_maxCost;
    std::size_t m_totalCost = 0;
    std::list<Entry> m_entries;  // most recently used first
    std::unordered_map<TextCacheKey, Iterator, KeyHash> m_index;
};

}  // namespace Platform
