/*
 * Implements the shared state behind promise copies and the single path that settles it. Resolve
 * and Reject both go through Settle, which records the outcome once and then runs the waiting
 * handlers; AddHandler queues a handler while pending and otherwise calls it on the spot. All and
 * Follow are built from such handlers, so they work the same on pending and settled promises.
 */
#include "platform/tween/Promise.h"

#include "platform/core/Log.h"

namespace Platform
{

struct Promise::Shared
{
    PromiseState State = PromiseState::Pending;
    std::string Reason;
    std::vector<Handler> Handlers;
};

Promise::Promise() : m_state(std::make_shared<Shared>()) {}

Promise Promise::Resolved()
{
    Promise promise;
    promise.Resolve();
    return promise;
}

Promise Promise::Rejected(std::string reason)
{
    Promise promise;
    promise.Reject(std::move(reason));
    return promise;
}

Promise Promise::All(const std::vector<Promise>& promises)
{
    Promise all;
    if (promises.empty())
    {
        all.Resolve();
        return all;
    }
    // One counter shared by the handlers: with three promises it goes 3, 2, 1, 0 and the last one
    // resolves `all`.
    auto remaining = std::make_shared<std::size_t>(promises.size());
    for (const Promise& promise : promises)
        promise.AddHandler([all, remaining](PromiseState state, const std::string& reason) {
            // A rejection leaves the counter alone, so it cannot reach zero afterwards, and
            // further rejections are ignored by Settle.
            if (state == PromiseState::Rejected)
                all.Reject(reason);
            else if (--*remaining == 0)
                all.Resolve();
        });
    return all;
}

void Promise::Resolve() const { Settle(PromiseState::Resolved, {}); }

void Promise::Reject(std::string reason) const { Settle(PromiseState::Rejected, std::move(reason)); }

void Promise::Follow(const Promise& other) const
{
    // The handler holds a copy, which keeps this state alive until `other` settles.
    const Promise self = *this;
    other.AddHandler([self](PromiseState state, const std::string& reason) {
        if (state == PromiseState::Resolved)
            self.Resolve();
        else
            self.Reject(reason);
    });
}

PromiseState Promise::State() const { return m_state->State; }

const std::string& Promise::RejectionReason() const { return m_state->Reason; }

void Promise::AddHandler(Handler handler) const
{
    if (m_state->State == PromiseState::Pending)
    {
        m_state->Handlers.push_back(std::move(handler));
        return;
    }
    // Held so the state outlives the call even when the handler drops the last outside copy.
    const std::shared_ptr<Shared> keep = m_state;
    handler(keep->State, keep->Reason);
}

void Promise::Settle(PromiseState state, std::string reason) const
{
    if (m_state->State != PromiseState::Pending)
        return;
    // Held for the handlers' sake: the last outside copy may go away while they run.
    const std::shared_ptr<Shared> keep = m_state;
    // Set before the handlers run, so one that chains on this promise again is called at once, and
    // one that settles it again has no effect.
    keep->State = state;
    keep->Reason = std::move(reason);
    // The list is taken out first, so the closures and the promises they hold are released when
    // this call ends.
    std::vector<Handler> handlers = std::move(keep->Handlers);
    keep->Handlers.clear();
    for (Handler& handler : handlers)
        handler(keep->State, keep->Reason);
}

void Promise::Fail(const Promise& next, const char* what)
{
    Log::Error(std::string("Exception in a promise callback: ") + what);
    next.Reject(what);
}

}  // namespace Platform
