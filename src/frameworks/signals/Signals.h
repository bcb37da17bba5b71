#pragma once

namespace Kestrane::SignalHub
{

class SignalHubSelfDestroy;

/// Holder of the one owner registry of the process, shared by every SignalHub.
class Signals final
{
public:
    Signals() = delete;

    static SignalHubSelfDestroy& SelfDestroyingSignalHub();
};

}  // namespace Kestrane::SignalHub
