#include "src/frameworks/signals/ABaseSignal.h"

#include "platform/core/TypeName.h"
#include "src/frameworks/signals/SignalHubSelfDestroy.h"
#include "src/frameworks/signals/Signals.h"

namespace Kestrane::SignalHub
{

const std::string& ABaseSignal::Hash() const
{
    // typeid of *this is the most-derived class, so every signal class gets its own name.
    if (_hash.empty())
        _hash = Platform::TypeName::FullOf(*this);
    return _hash;
}

void ABaseSignal::RemoveListener(ListenerToken token) noexcept
{
    // The owner's record goes too, so an owner that adds and removes in a loop does not grow the registry.
    if (const void* owner = DetachListener(token))
        Signals::SelfDestroyingSignalHub().ForgetSubscription(owner, token);
}

ListenerToken ABaseSignal::NewToken()
{
    static std::uint64_t lastToken = 0;
    return ListenerToken{++lastToken};
}

void ABaseSignal::AddToSelfDestroy(const void* owner, ListenerToken token)
{
    if (owner != nullptr)
        Signals::SelfDestroyingSignalHub().Add(owner, *this, token);
}

void ABaseSignal::ForgetSelfDestroyRecords() noexcept
{
    Signals::SelfDestroyingSignalHub().ForgetSignal(*this);
}

}  // namespace Kestrane::SignalHub
