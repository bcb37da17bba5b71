#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Game::Utils
{

/// A plain multicast callback (a pool's notices, a cannon's health changes and finger events). Handlers run
/// in the order they were added; one added while the event is raised waits for the next raise, one removed
/// meanwhile is not called again; an unknown or already removed token does nothing. Raising allocates
/// nothing, so events raised every frame or on every Pop and Push stay off the heap.
template <class... Args>
class MulticastEvent final
{
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint32_t;

    MulticastEvent() = default;
    MulticastEvent(const MulticastEvent&) = delete;
    MulticastEvent& operator=(const MulticastEvent&) = delete;

    Token AddListener(Handler handler)
    {
        const Token token = m_nextToken++;
        m_entries.push_back(std::make_unique<Entry>(Entry{token, std::move(handler), false}));
        return token;
    }

    void RemoveListener(Token token)
    {
        // Only marked while raising: the handler being removed may be the one that is running.
        for (const auto& entry : m_entries)
            if (entry->Id == token)
                entry->Removed = true;
        if (m_raising == 0)
            Compact();
    }

    void Invoke(Args... args)
    {
        RaiseScope scope(*this);
        const std::size_t count = m_entries.size();
        for (std::size_t i = 0; i < count; ++i)
            if (Entry& entry = *m_entries[i]; !entry.Removed && entry.Call)
                entry.Call(args...);
    }

    std::size_t ListenerCount() const
    {
        std::size_t count = 0;
        for (const auto& entry : m_entries)
            count += entry->Removed ? 0 : 1;
        return count;
    }

private:
    struct Entry
    {
        Token Id = 0;
        Handler Call;
        bool Removed = false;
    };

    // Keeps the count right when a handler throws.
    struct RaiseScope
    {
        MulticastEvent& Event;
        explicit RaiseScope(MulticastEvent& event) : Event(event) { ++Event.m_raising; }
        ~RaiseScope()
        {
            if (--Event.m_raising == 0)
                Event.Compact();
        }
    };

    void Compact()
    {
        std::erase_if(m_entries, [](const auto& entry) { return entry->Removed; });
    }

    // Boxed so that a running handler keeps its address while it adds others.
    std::vector<std::unique_ptr<Entry>> m_entries;
    Token m_nextToken = 1;
    int m_raising = 0;
};

}  // namespace Game::Utils
