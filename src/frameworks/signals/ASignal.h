#pragma once

#include "src/frameworks/signals/ABaseSignal.h"
#include "src/frameworks/signals/ListenerToken.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Kestrane::SignalHub
{

/// Base of every signal class, with no payload or with one, two or three payload values.
///
/// Dispatch runs the handlers synchronously, in subscription order, over the chain as it stood when
/// that dispatch began: a handler added meanwhile first runs in the next dispatch. A handler removed
/// meanwhile (RemoveListener, or RemoveAllListeners of its owner) is not called again, not even later
/// in the same dispatch, because its owner may already be gone. An exception from a handler skips the
/// handlers after it and leaves Dispatch to the sender; every subscription stays. Dispatches nest.
/// Main thread only.
template <class... TArgs>
class ASignal : public ABaseSignal
{
    static_assert(sizeof...(TArgs) <= 3, "a signal carries at most three payload values");

public:
    using Handler = std::function<void(TArgs...)>;

    ASignal() = default;
    ~ASignal() override
    {
        ForgetSelfDestroyRecords();
    }

    /// Appends the handler to the chain and records it under the owner (which may be nullptr).
    /// The same handler added twice is in the chain twice and runs twice.
    ListenerToken AddListener(const void* owner, Handler handler)
    {
        if (!handler)
            throw std::invalid_argument("[SignalHub] AddListener needs a handler: " + Hash());
        const ListenerToken token = NewToken();
        _callback.push_back(std::make_unique<Subscription>(Subscription{token, owner, false, std::move(handler)}));
        AddToSelfDestroy(owner, token);
        return token;
    }

    void Dispatch(TArgs... payload)
    {
        const std::size_t count = _callback.size();
        if (count == 0)
            return;
        DispatchDepth depth(*this);
        for (std::size_t i = 0; i < count; ++i)
        {
            // Each subscription has its own heap block: a handler that subscribes may reallocate the vector,
            // which moves the pointers only, never the closure that is running.
            Subscription& subscription = *_callback[i];
            if (!subscription.IsRemoved)
                subscription.Callback(payload...);
        }
    }

private:
    struct Subscription
    {
        ListenerToken Token;
        const void* Owner = nullptr;
        bool IsRemoved = false;
        Handler Callback;
    };

    // Indices into the chain must not shift while any dispatch walks it, so removals during a dispatch
    // only mark, and the outermost dispatch compacts on its way out (also when a handler threw).
    struct DispatchDepth
    {
        ASignal& Signal;
        explicit DispatchDepth(ASignal& signal) : Signal(signal) { ++Signal._dispatchDepth; }
        ~DispatchDepth()
        {
            if (--Signal._dispatchDepth == 0)
                Signal.Compact();
        }
        DispatchDepth(const DispatchDepth&) = delete;
        DispatchDepth& operator=(const DispatchDepth&) = delete;
    };

    const void* DetachListener(ListenerToken token) noexcept override
    {
        // Newest first: tokens only grow, and a handler tends to be removed soon after it was added.
        for (std::size_t i = _callback.size(); i-- > 0;)
        {
            Subscription& subscription = *_callback[i];
            if (subscription.Token != token)
                continue;
            if (subscription.IsRemoved)
                return nullptr;
            const void* owner = subscription.Owner;
            if (_dispatchDepth > 0)
            {
                // It may be the handler that is running right now: its closure must stay alive until then.
                subscription.IsRemoved = true;
                ++_removedCount;
            }
            else
            {
                EraseAt(i);
            }
            return owner;
        }
        return nullptr;
    }

    void Compact() noexcept
    {
        if (_isCompacting)
            return;
        _isCompacting = true;
        // Destroying a closure runs its captures' destructors, which may subscribe or remove again:
        // each pass rescans, and the count says when every marked subscription is gone.
        while (_removedCount > 0)
        {
            bool erasedAny = false;
            for (std::size_t i = 0; i < _callback.size();)
            {
                if (_callback[i]->IsRemoved)
                {
                    --_removedCount;
                    erasedAny = true;
                    EraseAt(i);
                }
                else
                {
                    ++i;
                }
            }
            if (!erasedAny)
                _removedCount = 0;
        }
        _isCompacting = false;
    }

    void EraseAt(std::size_t index) noexcept
    {
        // Out of the vector first, destroyed after: the closure's destructor then sees a consistent chain.
        std::unique_ptr<Subscription> removed = std::move(_callback[index]);
        _callback.erase(_callback.begin() + static_cast<std::ptrdiff_t>(index));
    }

    std::vector<std::unique_ptr<Subscription>> _callback;
    int _dispatchDepth = 0;
    std::size_t _removedCount = 0;
    bool _isCompacting = false;
};

}  // namespace Kestrane::SignalHub
