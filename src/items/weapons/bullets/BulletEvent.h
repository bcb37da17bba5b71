#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Game::Items::Weapon::Bullet
{

/// A bullet's own notice (its start, a hit, its end) with no payload. Bullets are pooled and their
/// listeners (components of the same bullet) subscribe on every enable, so subscribing, raising and
/// unsubscribing must not reach the heap once the few slots exist: entries are kept by value and
/// handlers small enough for std::function's inline buffer (a captured `this`) never allocate.
class BulletEvent final
{
public:
    using Token = std::uint32_t;

    BulletEvent() { entries.reserve(InitialSlots); }
    BulletEvent(const BulletEvent&) = delete;
    BulletEvent& operator=(const BulletEvent&) = delete;

    Token AddListener(std::function<void()> handler)
    {
        const Token token = nextToken++;
        entries.push_back({token, std::move(handler)});
        return token;
    }

    /// A handler removed while the event is raised is not called again.
    void RemoveListener(Token token)
    {
        for (std::size_t i = 0; i < entries.size(); ++i)
        {
            if (entries[i].Id != token)
                continue;
            if (raising > 0)
                entries[i].Id = RemovedToken;
            else
                entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }

    void Invoke()
    {
        RaiseScope scope(*this);
        // Only the handlers present when the raise began; each is copied before it runs, so a handler that
        // subscribes another (which may move the entries) keeps running on its own copy.
        const std::size_t count = entries.size();
        for (std::size_t i = 0; i < count && i < entries.size(); ++i)
        {
            if (entries[i].Id == RemovedToken)
                continue;
            const std::function<void()> handler = entries[i].Call;
            handler();
        }
    }

    std::size_t ListenerCount() const
    {
        std::size_t count = 0;
        for (const Entry& entry : entries)
            count += entry.Id == RemovedToken ? 0 : 1;
        return count;
    }

private:
    static constexpr std::size_t InitialSlots = 4;
    static constexpr Token RemovedToken = 0;

    struct Entry
    {
        Token Id = RemovedToken;
        std::function<void()> Call;
    };

    // Keeps the count right, and compacts, when a handler throws too.
    struct RaiseScope
    {
        BulletEvent& Event;
        explicit RaiseScope(BulletEvent& event) : Event(event) { ++Event.raising; }
        ~RaiseScope()
        {
            if (--Event.raising == 0)
                std::erase_if(Event.entries, [](const Entry& entry) { return entry.Id == RemovedToken; });
        }
    };

    std::vector<Entry> entries;
    Token nextToken = 1;
    int raising = 0;
};

}  // namespace Game::Items::Weapon::Bullet
