#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace Platform
{

/// Owner-keyed handlers of one publisher notification. A handler may remove itself or others while the
/// notification is raised; handlers added meanwhile wait for the next raise.
template <class... Args>
class PublisherListeners final
{
public:
    using Handler = std::function<void(Args...)>;

    void Add(const void* owner, Handler handler) { m_entries.push_back({owner, std::move(handler)}); }

    void Remove(const void* owner)
    {
        for (Entry& entry : m_entries)
            if (entry.Owner == owner)
                entry.Call = nullptr;
        Compact();
    }

    void Clear()
    {
        for (Entry& entry : m_entries)
            entry.Call = nullptr;
        Compact();
    }

    void Raise(Args... args)
    {
        ++m_raising;
        const std::size_t count = m_entries.size();
        for (std::size_t i = 0; i < count; ++i)
        {
            if (!m_entries[i].Call)
                continue;
            // A copy: a handler may add listeners, which can move the entries.
            Handler call = m_entries[i].Call;
            call(args...);
        }
        --m_raising;
        Compact();
    }

    std::size_t Count() const
    {
        std::size_t count = 0;
        for (const Entry& entry : m_entries)
            if (entry.Call)
                ++count;
        return count;
    }

private:
    struct Entry
    {
        const void* Owner = nullptr;
        Handler Call;
    };

    void Compact()
    {
        if (m_raising == 0)
            std::erase_if(m_entries, [](const Entry& entry) { return !entry.Call; });
    }

    std::vector<Entry> m_entries;
    int m_raising = 0;
};

}  // namespace Platform
