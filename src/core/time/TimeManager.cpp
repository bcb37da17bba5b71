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
            co_await Platform::WaitRealSeconds(UnreachableWaitSeconds);
            continue;
        }

        auto daytime = std::make_shared<PendingReply>();
        GetDateTimeUsingNist(CompleteInto(daytime));
        co_await Platform::WaitUntil(isDoneOrCancelled(daytime));
        if (token.IsCancellationRequested())
            co_return;
        if (daytime->Reply.Time.has_value())
        {
            StoreAnswer(*daytime->Reply.Time);
            co_return;
        }

        co_await Platform::WaitRealSeconds(BeforeWebRequestWaitSeconds);
        if (token.IsCancellationRequested())
            co_return;
        auto web = std::make_shared<PendingReply>();
        GetDateTimeUsingUri(GetNextServer(), CompleteInto(web));
        co_await Platform::WaitUntil(isDoneOrCancelled(web));
        if (token.IsCancellationRequested())
            co_return;
        if (!web->Reply.Fault.empty())
        {
            // A site that answers without a usable date will keep doing so: give up, the device clock stays.
            Platform::Log::Error("[TimeManager] Network time loop ended: " + web->Reply.Fault);
            co_return;
        }
        if (web->Reply.Time.has_value())
        {
            StoreAnswer(*web->Reply.Time);
            co_return;
        }

        co_await Platform::WaitRealSeconds(AfterFailedAttemptWaitSeconds);
        if (++retriesCount >= MaxRetriesCount)
            co_return;
    }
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
    request.Port = DaytimePort;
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
    client->Get(request, [onDone = std::move(onDone), requestUri](Platform::HttpResponse response) {
        NetworkTimeReply result;
        if (!response.IsOk)
        {
            onDone(std::move(result));
            return;
        }
        if (const std::string* date = response.FindHeader("date"))
        {
            result.Time = Platform::DateTime::ParseHttpDate(*date);
            if (!result.Time.has_value())
                result.Fault = "the \"date\" header \"" + *date + "\" of " + requestUri + " is not an HTTP date";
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
    if (reply.size() < DaytimeClockOffset + DaytimeClockLength)
        return std::nullopt;
    return Platform::DateTime::ParseDaytime(reply.substr(DaytimeClockOffset, DaytimeClockLength));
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
