/*
 * Drops all of a scope's handlers, keyed by its address.
 */
#include "src/frameworks/signals/SignalScope.h"

#include "src/frameworks/signals/SignalHubSelfDestroy.h"
#include "src/frameworks/signals/Signals.h"

namespace Kestrane::SignalHub
{

void SignalScope::Release() noexcept
{
    if (!_isListening)
        return;
    // Cleared first: a dying closure that calls Listen again must leave it set.
    _isListening = false;
    Signals::SelfDestroyingSignalHub().RemoveAllListeners(this);
}

}  // namespace Kestrane::SignalHub
