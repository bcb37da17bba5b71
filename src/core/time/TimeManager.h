#pragma once

#include "src/frameworks/injection/IInitializable.h"
#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/DateTime.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{
class Runtime;
}

namespace Kestrane::SignalHub
{
class SignalHub;
}

namespace Game::Utils
{

/// The outcome of one network-time request.
struct NetworkTimeReply
{
    std::optional<Platform::DateTime> Time;  // UTC; empty when the request itself failed
    /// Set when the server answered with something that is no time; the loop gives up on it.
    std::string Fault;
};

/// Trusted "now": network time once known (a daytime server first, then the "date" header of public web
/// sites), plus the real time elapsed since; the device clock until then.
///
/// The network is reached through the platform services the app sets on the runtime: Platform::Reachability,
/// Platform::TcpClient and Platform::HttpClient, looked up at each attempt. Without a reachability service
/// the internet counts as unreachable, so a run that sets none never leaves the machine. Hosts and
/// endpoints come from the content asset "NetworkTimeSettings".
class TimeManager final : public Platform::Object,
                          public Kestrane::InjectionFramework::IInitializable,
                          public Kestrane::InjectionFramework::IInjectable
{
public:
    static constexpr int MaxRetriesCount = 10;
    static constexpr std::uint16_t DaytimePort = 13;
    static constexpr double UnreachableWaitSeconds = 5.0;  // real seconds
    static constexpr double BeforeWebRequestWaitSeconds = 1.0;
    static constexpr double AfterFailedAttemptWaitSeconds = 5.0;

    TimeManager();
    ~TimeManager() override;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    /// Reads the time servers and starts the network-time loop; returns at once.
    void Init() override;

    /// UTC.
    Platform::DateTime DateTime() const;
    bool IsCached() const { return isCached; }
    /// Moves on to the next web endpoint and returns it: the first call gives the second endpoint.
    const std::string& GetNextServer();
    const std::string& NistServer() const { return nistServer; }

    Platform::Routine TryGetDateTimeFromInternet();
    /// One daytime-protocol request; the reply arrives on the main thread at a later frame.
    void GetDateTimeUsingNist(std::function<void(NetworkTimeReply)> onDone);
    /// One web request for its "date" header; the reply arrives on the main thread at a later frame.
    void GetDateTimeUsingUri(const std::string& requestUri, std::function<void(NetworkTimeReply)> onDone);

    /// The NIST daytime format: a line feed, the five-digit Modified Julian Date, a space, then
    /// "YY-MM-DD HH:MM:SS" and further fields.
    static std::optional<Platform::DateTime> ParseDaytimeReply(std::string_view reply);

private:
    bool IsInternetReachable() const;
    void StoreAnswer(Platform::DateTime answer);

    Kestrane::SignalHub::SignalHub* signalHub = nullptr;  // injected; the project's hub outlives this
    Platform::DateTime cachedDateTime;
    double cachingTime = 0.0;  // real seconds since start when the answer was stored
    bool isCached = false;
    int serverIndex = 0;
    int retriesCount = 0;
    std::string nistServer;
    std::vector<std::string> timeServers;

    Platform::Runtime* loopRuntime = nullptr;  // where the loop runs; stopped with this object
    Platform::RoutineHandle loop;
};

}  // namespace Game::Utils
