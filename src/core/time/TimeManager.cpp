#include "src/core/time/TimeManager.h"

#include "src/core/time/NetworkTimeSettings.h"

#include "src/frameworks/injection/CancellationRoot.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/AppSignals.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/WallClock.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Reachability.h"
#include "platform/net/TcpClient.h"

#include <memory>
#include <utility>

namespace Game::Utils
{
namespace
{

constexpr std::size_t DaytimeClockOffset = 7;  // after the line feed, the five MJD digits and a space
constexpr std::size_t DaytimeClockLength = 17;  // "YY-MM-DD HH:MM:SS"

// Shared with the client's completion, which may arrive after the loop (or this manager) is gone.
struct PendingReply
{
    bool IsDone = false;
    NetworkTimeReply Reply;
};

std::function<void(NetworkTimeReply)> CompleteInto(const std::shared_ptr<PendingReply>& pending)
{
    return [pending](NetworkTimeReply reply) {
        pending->Reply = std::move(reply);
        pending->IsDone = true;
    };
}

}  // namespace

TimeManager::TimeManager()
{
    NetworkTimeSettings defaults;
    nistServer = std::move(defaults.NistServer);
    nistPort = defaults.NistPort;
    timeServers = std::move(defaults.TimeServers);
}

TimeManager::~TimeManager()
{
    if (loopRuntime != nullptr && Platform::Runtime::TryCurrent() == loopRuntime)
        loopRuntime->Routines().Stop(loop);
}

void TimeManager::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(signalHub);
}

void TimeManager::Init()
{
    if (loopRuntime != nullptr && loopRuntime->Routines().IsRunning(loop))
        return;
    NetworkTimeSettings settings = NetworkTimeSettings::Load();
    nistServer = std::move(settings.NistServer);
    nistPort = settings.NistPort;
    timeServers = std::move(settings.TimeServers);
    loopRuntime = &Platform::Runtime::Current();
    loop = loopRuntime->Routines().Start(TryGetDateTimeFromInternet());
}

Platform::DateTime TimeManager::DateTime() const
{
    Platform::Runtime& runtime = Platform::Runtime::Current();
    if (!isCached)
        return runtime.GetService<Platform::WallClock>().UtcNow();
    return cachedDateTime.AddSeconds(runtime.GetClock().RealtimeSinceStartup() - cachingTime);
}

const std::string& TimeManager::GetNextServer()
{
    serverIndex = (serverIndex + 1) % static_cast<int>(timeServers.size());
    return timeServers[static_cast<std::size_t>(serverIndex)];
}

Platform::Routine TimeManager::TryGetDateTimeFromInternet()
{
    // Tested at every step that can take a while: quitting must not leave the loop waiting on the network.
    const Platform::CancellationToken token = Kestrane::InjectionFramework::CancellationRoot::Token();
    const auto isDoneOrCancelled = [token](std::shared_ptr<PendingReply> pending) {
        return [token, pending] { return pending->IsDone || token.IsCancellationRequested(); };
    };

    while (!isCached && !token.IsCancellationRequested())
    {
        co_await Platform::NextFrame{};
        // An attempt without the internet costs nothing and does not count as a failure.
        if (!IsInternetReachable())
        {
            co_await WaitRealSecondsUnlessCancelled(UnreachableWaitSeconds, token);
            continue;
        }

        auto daytime = std::make_shared<PendingReply>();
        GetDateTimeUsingNist(CompleteInto(daytime));
        // Named waits: g++ 12 destroys a closure built inside a co_await expression twice.
        Platform::WaitUntil daytimeAnswered(isDoneOrCancelled(daytime));
        co_await daytimeAnswered;
        if (token.IsCancellationRequested())
            co_return;
        if (daytime->Reply.Time.has_value())
        {
            StoreAnswer(*daytime->Reply.Time);
            co_return;
        }

        co_await WaitRealSecondsUnlessCancelled(BeforeWebRequestWaitSeconds, token);
        if (token.IsCancellationRequested())
            co_return;
        auto web = std::make_shared<PendingReply>();
        GetDateTimeUsingUri(GetNextServer(), CompleteInto(web));
        Platform::WaitUntil webAnswered(isDoneOrCancelled(web));
        co_await webAnswered;
        if (token.IsCancellationRequested())
            co_return;
        if (web->Reply.Time.has_value())
        {
            StoreAnswer(*web->Reply.Time);
            co_return;
        }
        // A site without a usable date is one failed attempt: the daytime server or the other site may
        // still answer, and giving up here would leave the device clock, which the player can move, in charge.
        if (!web->Reply.Fault.empty())
            Platform::Log::Warning("[TimeManager] " + web->Reply.Fault);

        co_await WaitRealSecondsUnlessCancelled(AfterFailedAttemptWaitSeconds, token);
        if (token.IsCancellationRequested())
            co_return;
        if (++retriesCount >= MaxRetriesCount)
            co_return;
    }
}

Platform::WaitUntil TimeManager::WaitRealSecondsUnlessCancelled(double seconds, Platform::CancellationToken token)
{
    // The runtime's clock outlives the loop: the loop is stopped with this manager, on this runtime.
    const Platform::Clock& clock = Platform::Runtime::Current().GetClock();
    // The same slack as the scheduler's own timed waits, so a wait ends on the frame it would have.
    const double end = clock.RealtimeSinceStartup() + seconds - 1e-6;
    return Platform::WaitUntil([&clock, end, token = std::move(token)] {
        return token.IsCancellationRequested() || clock.RealtimeSinceStartup() >= end;
    });
}

void TimeManager::GetDateTimeUsingNist(std::function<void(NetworkTimeReply)> onDone)
{
    Platform::TcpClient* client = Platform::Runtime::Current().TryGetService<Platform::TcpClient>();
    if (client == nullptr)
    {
        onDone({});
        return;
    }
    Platform::TcpRequest request;
    request.Host = nistServer;
    request.Port = nistPort;
    request.ConnectTimeout = ConnectTimeout;
    request.ReadTimeout = DaytimeReadTimeout;
    request.MaxReplyBytes = MaxDaytimeReplyBytes;
    client->ReadAll(request, [onDone = std::move(onDone)](Platform::TcpReply reply) {
        NetworkTimeReply result;
        if (reply.IsOk)
            result.Time = ParseDaytimeReply(reply.Text);
        onDone(std::move(result));
    });
}

void TimeManager::GetDateTimeUsingUri(const std::string& requestUri, std::function<void(NetworkTimeReply)> onDone)
{
    Platform::HttpClient* client = Platform::Runtime::Current().TryGetService<Platform::HttpClient>();
    if (client == nullptr)
    {
        onDone({});
        return;
    }
    Platform::HttpRequest request;
    request.Url = requestUri;
    request.ConnectTimeout = ConnectTimeout;
    request.Timeout = WebRequestTimeout;
    request.MaxBodyBytes = MaxWebBodyBytes;
    client->Get(request, [onDone = std::move(onDone), requestUri](Platform::HttpResponse response) {
        NetworkTimeReply result;
        if (!response.IsOk)
        {
            onDone(std::move(result));
            return;
        }
        if (const std::string* date = response.FindHeader("date"))
        {
            result.Time = ParseDateHeader(*date);
            if (!result.Time.has_value())
            {
                // Quoted only in part: the header is the server's text, and may be of any length.
                const std::string shown = date->size() <= MaxDateHeaderLength ? *date : date->substr(0, MaxDateHeaderLength) + "...";
                result.Fault = "the \"date\" header \"" + shown + "\" of " + requestUri + " is not an HTTP date";
            }
        }
        else
        {
            result.Fault = "the response of " + requestUri + " has no \"date\" header";
        }
        onDone(std::move(result));
    });
}

std::optional<Platform::DateTime> TimeManager::ParseDaytimeReply(std::string_view reply)
{
    if (reply.size() < DaytimeClockOffset + DaytimeClockLength || reply.size() > MaxDaytimeReplyBytes)
        return std::nullopt;
    return Platform::DateTime::ParseDaytime(reply.substr(DaytimeClockOffset, DaytimeClockLength));
}

std::optional<Platform::DateTime> TimeManager::ParseDateHeader(std::string_view header)
{
    if (header.size() > MaxDateHeaderLength)
        return std::nullopt;
    return Platform::DateTime::ParseHttpDate(header);
}

bool TimeManager::IsInternetReachable() const
{
    const Platform::Reachability* reachability = Platform::Runtime::Current().TryGetService<Platform::Reachability>();
    return reachability != nullptr && reachability->IsReachable();
}

void TimeManager::StoreAnswer(Platform::DateTime answer)
{
    cachedDateTime = answer;
    isCached = true;
    cachingTime = Platform::Runtime::Current().GetClock().RealtimeSinceStartup();
    if (signalHub != nullptr)
        signalHub->Get<Signals::OnGetTimeFromServerSignal>().Dispatch();
}

}  // namespace Game::Utils
