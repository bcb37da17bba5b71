#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Game::Cannon
{

/// A plain multicast callback of a cannon (health changes, finger down and up). Handlers run in the order
/// they were added; one added while the event is raised waits for the next raise, one removed meanwhile is
/// not called again. Raising allocates nothing, so the per-frame finger events stay free of the heap.
template <class... Args>
class CannonEvent final
{
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint32_t;

    CannonEvent() = default;
    CannonEvent(const CannonEvent&) = delete;
    CannonEvent& operator=(const CannonEvent&) = delete;

    Token Subscribe(Handler handler)
    {
        const Token token = nextToken++;
        entries.push_back(std::make_unique<Entry>(Entry{token, std::move(handler), false}));
        return token;
    }

    /// An unknown or already removed token does nothing.
    void Unsubscribe(Token token)
    {
        for (const auto& entry : entries)
            if (entry->Id == token)
                entry->Removed = true;
        if (raising == 0)
            Compact();
    }

    void Invoke(Args... args)
    {
        RaiseScope scope(*this);
        const std::size_t count = entries.size();
        for (std::size_t i = 0; i < count; ++i)
            if (Entry& entry = *entries[i]; !entry.Removed && entry.Call)
                entry.Call(args...);
    }

    std::size_t ListenerCount() const
    {
        std::size_t count = 0;
        for (const auto& entry : entries)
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
        CannonEvent& Event;
        explicit RaiseScope(CannonEvent& event) : Event(event) { ++Event.raising; }
        ~RaiseScope()
        {
            if (--Event.raising == 0)
                Event.Compact();
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;
    };

    void Compact()
    {
        std::erase_if(entries, [](const auto& entry) { return entry->Removed; });
    }

    // Boxed, so a running handler keeps its address while it adds others.
    std::vector<std::unique_ptr<Entry>> entries;
    Token nextToken = 1;
    int raising = 0;
};

}  // namespace Game::Cannon
