#include "src/frameworks/signals/Signals.h"

#include "src/frameworks/signals/SignalHubSelfDestroy.h"

namespace Kestrane::SignalHub
{

SignalHubSelfDestroy& Signals::SelfDestroyingSignalHub()
{
    // Never destroyed on purpose: hubs, signals and scopes may die during static destruction,
    // in any order, and each of them still reaches the registry on its way out.
    static SignalHubSelfDestroy* const registry = new SignalHubSelfDestroy();
    return *registry;
}

}  // namespace Kestrane::SignalHub
