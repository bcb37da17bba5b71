#pragma once

#include "src/frameworks/signals/ISignal.h"
#include "src/frameworks/signals/ListenerToken.h"

#include <string>

namespace Kestrane::SignalHub
{

class SignalHubSelfDestroy;

/// What every signal shares whatever its payload: the cached name and the link to the owner registry.
class ABaseSignal : public ISignal
{
public:
    ABaseSignal() = default;
    ~ABaseSignal() override = default;
    ABaseSignal(const ABaseSignal&) = delete;
    ABaseSignal& operator=(const ABaseSignal&) = delete;

    const std::string& Hash() const override;

    /// Takes that one subscription off the chain at once, also in the middle of a dispatch
    /// (it is not called again, even later in the same dispatch). Unknown or spent tokens do nothing.
    void RemoveListener(ListenerToken token) noexcept;

protected:
    static ListenerToken NewToken();
    /// No owner, no record: only RemoveListener can then remove the handler.
    void AddToSelfDestroy(const void* owner, ListenerToken token);
    /// Called first thing by the derived destructor, before the chain and its handlers die, so the
    /// registry never points at a dead signal (hubs are made and dropped in tests, the registry stays).
    void ForgetSelfDestroyRecords() noexcept;

private:
    friend class SignalHubSelfDestroy;

    /// Takes the subscription off the chain only; the registry is the caller's business.
    /// Returns the subscription's owner, or nullptr when it had none or the token is unknown or spent.
    virtual const void* DetachListener(ListenerToken token) noexcept = 0;

    mutable std::string _hash;
};

}  // namespace Kestrane::SignalHub
