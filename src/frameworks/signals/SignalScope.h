#pragma once

#include "src/frameworks/signals/ListenerToken.h"
#include "src/frameworks/signals/SignalHub.h"

#include <utility>

namespace Kestrane::SignalHub
{

/// Subscriptions as a member that releases itself: the scope is the owner of every handler it adds.
/// Declare it last in its owner, so it is destroyed first and no handler outlives the fields it uses.
/// Every teardown path of the owner goes through the destructor.
class SignalScope final
{
public:
    SignalScope() = default;
    ~SignalScope() { Release(); }
    SignalScope(const SignalScope&) = delete;
    SignalScope& operator=(const SignalScope&) = delete;

    template <class TSignal, class THandler>
    ListenerToken Listen(SignalHub& hub, THandler&& handler)
    {
        _isListening = true;
        return hub.Get<TSignal>().AddListener(this, std::forward<THandler>(handler));
    }

    /// Also called by owners that live on but go quiet, such as a game state on exit.
    /// Safe after the hub is gone: the owner registry is process-wide.
    void Release() noexcept;

private:
    bool _isListening = false;
};

}  // namespace Kestrane::SignalHub
