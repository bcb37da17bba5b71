/*
 * Hub calls that need no signal type: owner-wide removal and slot numbering.
 */
#include "src/frameworks/signals/SignalHub.h"

#include "src/frameworks/signals/SignalHubSelfDestroy.h"
#include "src/frameworks/signals/Signals.h"

namespace Kestrane::SignalHub
{

void SignalHub::RemoveAllListeners(const void* owner) noexcept
{
    Signals::SelfDestroyingSignalHub().RemoveAllListeners(owner);
}

std::size_t SignalHub::NewSlot()
{
    // Counts across all hubs: the third class asked for gets slot 2 in each.
    static std::size_t slotCount = 0;
    return slotCount++;
}

}  // namespace Kestrane::SignalHub
