#pragma once

#include "src/frameworks/signals/ListenerToken.h"

#include <cstddef>
#include <map>
#include <vector>

namespace Kestrane::SignalHub
{

class ABaseSignal;

/// The process-wide record of who subscribed what, so that an owner can drop all its handlers at once.
/// One instance per process (Signals::SelfDestroyingSignalHub()), shared by every hub.
/// Owners are compared by address: subscribe and release with the same pointer.
class SignalHubSelfDestroy final
{
public:
    /// One subscription of an owner.
    struct SignalActionsPair
    {
        ABaseSignal* Signal = nullptr;
        ListenerToken Token;
    };

    SignalHubSelfDestroy() = default;
    SignalHubSelfDestroy(const SignalHubSelfDestroy&) = delete;
    SignalHubSelfDestroy& operator=(const SignalHubSelfDestroy&) = delete;

    void Add(const void* owner, ABaseSignal& signal, ListenerToken token);
    /// Removes every handler the owner subscribed, on any signal, and forgets the owner.
    /// An owner without records is left alone.
    void RemoveAllListeners(const void* owner) noexcept;
    std::size_t RecordCount(const void* owner) const;
    /// For tests: forgets every owner. The subscriptions themselves stay on their signals.
    void Reset() noexcept;

private:
    friend class ABaseSignal;

    void ForgetSubscription(const void* owner, ListenerToken token) noexcept;
    void ForgetSignal(const ABaseSignal& signal) noexcept;

    // Ordered by address only for lookups; no result depends on the order of owners.
    std::map<const void*, std::vector<SignalActionsPair>> _selfDestroyingSignalsByObject;
};

}  // namespace Kestrane::SignalHub
