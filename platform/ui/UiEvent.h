#pragma once

#include "platform/core/Log.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace Platform::UI
{

/// A widget's event (a click, a value change). Listeners run in the order they were added. A listener
/// added while the event runs waits for the next one; one removed while it runs is skipped from then on.
/// A listener that throws is logged and the others still run.
template <class... Args>
class UiEvent final
{
public:
    using ListenerId = std::uint32_t;

    UiEvent() = default;
    UiEvent(const UiEvent&) = delete;
    UiEvent& operator=(const UiEvent&) = delete;

    /// `owner` (optional) lets one call remove every listener of an object.
    ListenerId AddListener(std::function<void(Args...)> listener, const void* owner = nullptr)
    {
        const ListenerId id = m_nextId++;
        // While a call runs, the running listener lives in m_entries and must not move.
        (m_depth > 0 ? m_added : m_entries).push_back({id, owner, std::move(listener), false});
        return id;
    }
    void RemoveListener(ListenerId id)
    {
        for (Entry& entry : m_entries)
            if (entry.Id == id)
                entry.Removed = true;
        for (Entry& entry : m_added)
            if (entry.Id == id)
                entry.Removed = true;
        Compact();
    }
    void RemoveListeners(const void* owner)
    {
        for (Entry& entry : m_entries)
            if (entry.Owner == owner)
                entry.Removed = true;
        for (Entry& entry : m_added)
            if (entry.Owner == owner)
                entry.Removed = true;
        Compact();
    }
    void RemoveAllListeners()
    {
        for (Entry& entry : m_entries)
            entry.Removed = true;
        for (Entry& entry : m_added)
            entry.Removed = true;
        Compact();
    }
    int ListenerCount() const
    {
        int count = 0;
        for (const Entry& entry : m_entries)
            count += entry.Removed ? 0 : 1;
        for (const Entry& entry : m_added)
            count += entry.Removed ? 0 : 1;
        return count;
    }

    void Invoke(Args... args)
    {
        // Listeners are called in place, so nothing is copied per call; the list only changes once no call
        // is running.
        ++m_depth;
        for (std::size_t i = 0; i < m_entries.size(); ++i)
        {
            if (m_entries[i].Removed)
                continue;
            try
            {
                m_entries[i].Call(args...);
            }
            catch (const std::exception& e)
            {
                Log::Error(std::string("Exception in an interface event listener: ") + e.what());
            }
        }
        --m_depth;
        Compact();
    }

private:
    struct Entry
    {
        ListenerId Id = 0;
        const void* Owner = nullptr;
        std::function<void(Args...)> Call;
        bool Removed = false;
    };

    void Compact()
    {
        if (m_depth > 0)
            return;
        std::erase_if(m_entries, [](const Entry& entry) { return entry.Removed; });
        for (Entry& entry : m_added)
            if (!entry.Removed)
                m_entries.push_back(std::move(entry));
        m_added.clear();
    }

    std::vector<Entry> m_entries;
    std::vector<Entry> m_added;  // added during a call
    ListenerId m_nextId = 1;
    int m_depth = 0;
};

}  // namespace Platform::UI
