#pragma once

#include "platform/core/WeakRef.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Game::Items::Weapon::Bullet
{

/// The live bullets of a manager by id: a vector kept sorted by id. Ids come from the process-wide
/// increasing id source, so an insert is an append that allocates nothing once the vector has grown to
/// the most bullets ever in flight; a lookup is a binary search; the walk goes in id order (firing
/// order), the same in every run. References are weak: a pooled bullet can be destroyed behind its
/// manager's back (a scene unload, a reset).
template <class T>
class LiveBulletMap final
{
public:
    struct Entry
    {
        std::int32_t Id = 0;
        Platform::WeakRef<T> Bullet;
    };

    void Reserve(std::size_t count) { entries.reserve(count); }

    /// Replaces the bullet of an id already present.
    void Insert(std::int32_t id, T* bullet)
    {
        if (entries.empty() || entries.back().Id < id)
        {
            entries.push_back({id, bullet});
            return;
        }
        const auto at = LowerBound(id);
        if (at != entries.end() && at->Id == id)
            at->Bullet = bullet;
        else
            entries.insert(at, Entry{id, bullet});
    }

    /// Null when the id is not present.
    Entry* Find(std::int32_t id)
    {
        const auto at = LowerBound(id);
        return at != entries.end() && at->Id == id ? &*at : nullptr;
    }
    bool Contains(std::int32_t id) { return Find(id) != nullptr; }

    /// False when the id was not present.
    bool Remove(std::int32_t id)
    {
        const auto at = LowerBound(id);
        if (at == entries.end() || at->Id != id)
            return false;
        entries.erase(at);
        return true;
    }

    void Clear() { entries.clear(); }
    std::size_t Size() const { return entries.size(); }
    bool IsEmpty() const { return entries.empty(); }
    /// By index, for walks that must survive an insert made during the walk (it lands at the end).
    Entry& At(std::size_t index) { return entries[index]; }

private:
    typename std::vector<Entry>::iterator LowerBound(std::int32_t id)
    {
        return std::lower_bound(entries.begin(), entries.end(), id,
                                [](const Entry& entry, std::int32_t value) { return entry.Id < value; });
    }

    std::vector<Entry> entries;
};

}  // namespace Game::Items::Weapon::Bullet
