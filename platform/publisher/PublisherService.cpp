/*
 * Wraps the game's callbacks so that their exceptions end in the log, then either stores them as
 * listeners or passes them to the virtual hooks that an implementation fills in. Events travel the
 * other way: the implementation calls a protected Raise method, which runs the stored listeners.
 * Routines go to the current runtime, and the service keeps their handles so it can stop them when
 * it is destroyed.
 */
#include "platform/publisher/PublisherService.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

#include <array>
#include <exception>
#include <memory>

namespace Platform
{
namespace
{
void LogCallbackException(const char* what, const char* message)
{
    Log::Error(std::string("[Publisher] Exception in the ") + what + " callback: " + message);
}

// The result is non-empty even for an empty `callback`, so it can be called without a check and
// still counts as a listener. `what` is kept as a bare pointer and must outlive the wrapper; the
// callers here pass string literals.
template <class... Args>
std::function<void(Args...)> Guarded(std::function<void(Args...)> callback, const char* what)
{
    return [callback = std::move(callback), what](Args... args) {
        if (!callback)
            return;
        try
        {
            callback(args...);
        }
        catch (const std::exception& e)
        {
            LogCallbackException(what, e.what());
        }
        catch (...)
        {
            LogCallbackException(what, "unknown exception");
        }
    };
}

// By value: the frame outlives the caller.
Routine NextFrameCall(std::function<void()> call)
{
    // Waiting first keeps `call` out of the StartRoutine that launches this routine, which runs
    // the body up to its first wait.
    co_await NextFrame{};
    call();
}
}  // namespace

PublisherService::~PublisherService() { StopAllRoutines(); }

void PublisherService::AddInitFinishedListener(const void* owner, std::function<void(const PublisherInitResult&)> handler)
{
    auto guarded = Guarded(std::move(handler), "initialisation-finished");
    if (m_initResult)
    {
        guarded(*m_initResult);
        return;
    }
    m_initListeners.Add(owner, std::move(guarded));
}

void PublisherService::RemoveInitFinishedListener(const void* owner) { m_initListeners.Remove(owner); }

void PublisherService::RaiseInitFinished(const PublisherInitResult& result)
{
    if (m_initResult)
        return;
    // Set before raising: a handler added by another handler is then called at once instead of
    // joining the list that is cleared below uncalled.
    m_initResult = result;
    // The handlers see a local copy, so nothing they do to the caller's object can change or end
    // it midway.
    const PublisherInitResult raised = result;
    m_initListeners.Raise(raised);
    m_initListeners.Clear();
}

void PublisherService::AddRewardedVideoLoadedListener(const void* owner, std::function<void(bool)> handler)
{
    m_rewardedLoadedListeners.Add(owner, Guarded(std::move(handler), "rewarded-video-loaded"));
}

void PublisherService::RemoveRewardedVideoLoadedListener(const void* owner) { m_rewardedLoadedListeners.Remove(owner); }

void PublisherService::RaiseRewardedVideoLoaded(bool isAvailable) { m_rewardedLoadedListeners.Raise(isAvailable); }

void PublisherService::ShowRewardedVideo(std::string_view placement, std::function<void(bool)> onComplete)
{
    OnShowRewardedVideo(std::string(placement), Guarded(std::move(onComplete), "rewarded-video completion"));
}

void PublisherService::ShowInterstitial(std::function<void()> onClosed)
{
    auto guarded = Guarded(std::move(onClosed), "interstitial close");
    // However the implementation reports the close, the game hears of it once.
    auto hasRun = std::make_shared<bool>(false);
    // Copies of a std::function share the flag through the pointer; a plain bool would be copied
    // with each. It is set before the call, so a second close from inside the handler is ignored
    // too.
    OnShowInterstitial([guarded = std::move(guarded), hasRun] {
        if (*hasRun)
            return;
        *hasRun = true;
        guarded();
    });
}

void PublisherService::SendGameFinished(const GameFinishedEvent& event)
{
    // The hook comes first, so a listener that asks for the game count finds this game included.
    OnGameFinished(event);
    m_gameFinishedListeners.Raise(event);
}

void PublisherService::AddGameFinishedListener(const void* owner, std::function<void(const GameFinishedEvent&)> handler)
{
    m_gameFinishedListeners.Add(owner, Guarded(std::move(handler), "game-finished"));
}

void PublisherService::RemoveGameFinishedListener(const void* owner) { m_gameFinishedListeners.Remove(owner); }

std::span<const AnalyticsProvider> PublisherService::DefaultProviders()
{
    // Static storage keeps the returned span valid after the call.
    static constexpr std::array<AnalyticsProvider, 2> Defaults{AnalyticsProvider::Publisher, AnalyticsProvider::GamesAnalytics};
    return Defaults;
}

void PublisherService::RequestAppUpdateStatus(std::function<void(const AppUpdateStatus&)> onStatus)
{
    OnRequestAppUpdateStatus(Guarded(std::move(onStatus), "app-update status"));
}

RoutineHandle PublisherService::StartRoutine(Routine routine)
{
    Runtime* runtime = Runtime::TryCurrent();
    if (runtime == nullptr)
    {
        Log::Error("[Publisher] A routine was started with no runtime running");
        return {};
    }
    if (m_routineRuntime != runtime)
    {
        // The old handles belong to another runtime's runner, so they are forgotten without being
        // stopped.
        m_routines.clear();
        m_routineRuntime = runtime;
    }
    // Finished handles are dropped here, so a long run that starts routines on events stays small.
    std::erase_if(m_routines, [runtime](RoutineHandle handle) { return !runtime->Routines().IsRunning(handle); });
    const RoutineHandle handle = runtime->Routines().Start(std::move(routine));
    // A routine that never waits has already ended here and needs no tracking.
    if (runtime->Routines().IsRunning(handle))
        m_routines.push_back(handle);
    return handle;
}

void PublisherService::StopRoutine(RoutineHandle handle)
{
    if (m_routineRuntime != nullptr && Runtime::TryCurrent() == m_routineRuntime)
        m_routineRuntime->Routines().Stop(handle);
}

bool PublisherService::IsRoutineRunning(RoutineHandle handle) const
{
    return m_routineRuntime != nullptr && Runtime::TryCurrent() == m_routineRuntime &&
           m_routineRuntime->Routines().IsRunning(handle);
}

void PublisherService::StopAllRoutines()
{
    // The stored pointer may outlive its runtime, so it is compared with the current one before it
    // is used.
    if (m_routineRuntime == nullptr || Runtime::TryCurrent() != m_routineRuntime)
        return;
    const std::vector<RoutineHandle> routines = std::move(m_routines);
    m_routines.clear();
    for (RoutineHandle handle : routines)
        m_routineRuntime->Routines().Stop(handle);
}

void PublisherService::CallNextFrame(std::function<void()> call) { StartRoutine(NextFrameCall(std::move(call))); }

void PublisherService::DebugLog(std::string_view tag, std::string_view text)
{
    std::string line;
    // The 3 covers the brackets and the space: "Ads" and "ready" give 3 + 5 + 3 = 11 characters,
    // "[Ads] ready".
    line.reserve(tag.size() + text.size() + 3);
    line += '[';
    line += tag;
    line += "] ";
    line += text;
    Log::Debug(line);
}

}  // namespace Platform
