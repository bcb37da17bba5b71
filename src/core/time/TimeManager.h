#pragma once

#include "src/frameworks/injection/IInitializable.h"
#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/CancellationToken.h"
#include "platform/core/DateTime.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <chrono>
#include <cstddef>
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
    std::optional<Platform::DateTime> Time;  // UTC; empty when the request failed
    /// Set when the server answered with something that is no time: a failed attempt like any other,
    /// worth a warning because it points at the endpoint rather than at the network.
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
    static constexpr double UnreachableWaitSeconds = 5.0;  // real seconds
    static constexpr double BeforeWebRequestWaitSeconds = 1.0;
    static constexpr double AfterFailedAttemptWaitSeconds = 5.0;
    // A daytime reply is one line of about 50 bytes, and an HTTP date 29 characters: anything far longer
    // is not what we asked for, and is refused before it costs memory or a long parse.
    static constexpr std::size_t MaxDaytimeReplyBytes = 1024;
    static constexpr std::size_t MaxDateHeaderLength = 64;
    static constexpr std::size_t MaxWebBodyBytes = 16 * 1024;  // the body is never read; the sites send little
    static constexpr std::chrono::milliseconds ConnectTimeout{3000};
    static constexpr std::chrono::milliseconds DaytimeReadTimeout{3000};
    static constexpr std::chrono::milliseconds WebRequestTimeout{6000};  // connecting included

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
    std::uint16_t NistPort() const { return nistPort; }

    Platform::Routine TryGetDateTimeFromInternet();
    /// One daytime-protocol request; the reply arrives on the main thread at a later frame.
    void GetDateTimeUsingNist(std::function<void(NetworkTimeReply)> onDone);
    /// One web request for its "date" header; the reply arrives on the main thread at a later frame.
    void GetDateTimeUsingUri(const std::string& requestUri, std::function<void(NetworkTimeReply)> onDone);

    /// The NIST daytime format: a line feed, the five-digit Modified Julian Date, a space, then
    /// "YY-MM-DD HH:MM:SS" and further fields. Empty for anything else, or a reply over the size cap.
    static std::optional<Platform::DateTime> ParseDaytimeReply(std::string_view reply);
    /// An HTTP "date" header, "ddd, dd MMM yyyy HH:mm:ss 'GMT'" exactly. Empty for anything else.
    static std::optional<Platform::DateTime> ParseDateHeader(std::string_view header);

private:
    bool IsInternetReachable() const;
    void StoreAnswer(Platform::DateTime answer);
    /// Real time, cut short by the quit: the loop must not sit out its waits after the game has quit.
    static Platform::WaitUntil WaitRealSecondsUnlessCancelled(double seconds, Platform::CancellationToken token);

    Kestrane::SignalHub::SignalHub* signalHub = nullptr;  // injected; the project's hub outlives this
    Platform::DateTime cachedDateTime;
    double cachingTime = 0.0;  // real seconds since start when the answer was stored
    bool isCached = false;
    int serverIndex = 0;
    int retriesCount = 0;
    std::string nistServer;
    std::uint16_t nistPort = 0;
    std::vector<std::string> timeServers;

    Platform::Runtime* loopRuntime = nullptr;  // where the loop runs; stopped with this object
    Platform::RoutineHandle loop;
};

}  // namespace Game::Utils
