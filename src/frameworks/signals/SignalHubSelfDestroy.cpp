/*
 * Maps each owner's address to the signal-and-token records of its subscriptions. AddListener
 * files a record here through ABaseSignal; records leave singly with RemoveListener, all together
 * when the owner is released, or by signal when that signal is destroyed. The signal pointers do
 * not own, so a signal has to be forgotten before it dies.
 */
#include "src/frameworks/signals/SignalHubSelfDestroy.h"

#include "src/frameworks/signals/ABaseSignal.h"

#include <algorithm>

namespace Kestrane::SignalHub
{

void SignalHubSelfDestroy::Add(const void* owner, ABaseSignal& signal, ListenerToken token)
{
    _selfDestroyingSignalsByObject[owner].push_back(SignalActionsPair{&signal, token});
}

void SignalHubSelfDestroy::RemoveAllListeners(const void* owner) noexcept
{
    // Out of the map before anything is removed: a dying closure may subscribe or release owners again,
    // and whatever it subscribes now belongs to a fresh record list.
    auto node = _selfDestroyingSignalsByObject.extract(owner);
    if (node.empty())
        return;
    // DetachListener touches the chain only; RemoveListener would come back here to look for
    // records already out of the map.
    for (const SignalActionsPair& record : node.mapped())
        record.Signal->DetachListener(record.Token);
}

std::size_t SignalHubSelfDestroy::RecordCount(const void* owner) const
{
    const auto it = _selfDestroyingSignalsByObject.find(owner);
    return it == _selfDestroyingSignalsByObject.end() ? 0 : it->second.size();
}

void SignalHubSelfDestroy::Reset() noexcept
{
    _selfDestroyingSignalsByObject.clear();
}

void SignalHubSelfDestroy::ForgetSubscription(const void* owner, ListenerToken token) noexcept
{
    const auto it = _selfDestroyingSignalsByObject.find(owner);
    if (it == _selfDestroyingSignalsByObject.end())
        return;
    std::vector<SignalActionsPair>& records = it->second;
    const auto record = std::find_if(records.begin(), records.end(),
                                     [token](const SignalActionsPair& r) { return r.Token == token; });
    if (record != records.end())
        records.erase(record);
    // An owner without records keeps no entry, so short-lived owners do not pile up.
    if (records.empty())
        _selfDestroyingSignalsByObject.erase(it);
}

void SignalHubSelfDestroy::ForgetSignal(const ABaseSignal& signal) noexcept
{
    // Records are keyed by owner, so finding one signal's means visiting every owner. Erasing an
    // emptied entry yields the next iterator, which keeps the walk valid.
    for (auto it = _selfDestroyingSignalsByObject.begin(); it != _selfDestroyingSignalsByObject.end();)
    {
        std::erase_if(it->second, [&signal](const SignalActionsPair& r) { return r.Signal == &signal; });
        it = it->second.empty() ? _selfDestroyingSignalsByObject.erase(it) : std::next(it);
    }
}

}  // namespace Kestrane::SignalHub
