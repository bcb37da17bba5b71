/*
 * Builds promises on top of tweens, scene operations and routines. The factories that need a
 * routine first answer the cases that are already decided, then create a pending promise and give
 * one copy to a small coroutine and another to StartSettling. The copies share one state, so
 * whichever settles first, the coroutine or the stop callback, decides the outcome. The tween and
 * operation factories need no coroutine and hook into the completion of their source.
 */
#include "platform/tween/PromiseMakers.h"

#include "platform/core/Component.h"
#include "platform/core/Runtime.h"
#include "platform/tween/TweenManager.h"

#include <exception>
#include <string>

namespace Platform
{
namespace
{
// Parameters by value: the coroutine frames outlive the calls that make them.
Routine ResolveWhen(std::function<bool()> condition, Promise promise)
{
    co_await WaitUntil(std::move(condition));
    promise.Resolve();
}

Routine ResolveAfterFrames(int frames, Promise promise)
{
    // Each pass gives up one frame, so 3 frames mean three suspensions before the promise
    // resolves.
    for (int i = 0; i < frames; ++i)
        co_await NextFrame{};
    promise.Resolve();
}

Routine ResolveAtFixedStep(Promise promise)
{
    co_await WaitFixedStep{};
    promise.Resolve();
}

Routine ResolveAfter(Routine routine, Promise promise)
{
    // Settling waits until after the try block, so the callbacks it runs stay outside the catch
    // meant for the routine.
    std::string failure;
    try
    {
        co_await routine;
    }
    catch (const std::exception& e)
    {
        failure = e.what();
        // An empty text means success below, so an exception without a message needs a text of its
        // own to count as a failure.
        if (failure.empty())
            failure = "Routine failed";
    }
    if (failure.empty())
        promise.Resolve();
    else
        promise.Reject(failure);
}

Promise StartSettling(Routine routine, Promise promise, Component* host)
{
    RoutineScheduler& routines = Runtime::Current().Routines();
    const RoutineHandle handle = routines.Start(std::move(routine), host);
    // Not running and still pending: the host was inactive, or the routine's first steps stopped it.
    if (!routines.IsRunning(handle) && promise.IsPending())
        promise.Reject("Host stopped");
    else
        routines.OnStopped(handle, [promise] { promise.Reject("Host stopped"); });
    return promise;
}
}  // namespace

Promise PromiseMakers::AfterSeconds(float seconds, TimeMode time)
{
    // Written as a negated comparison so that NaN also takes the resolved path.
    if (!(seconds > 0.0f))
        return Promise::Resolved();
    return WhenComplete(Tween::Interval(seconds).SetTimeMode(time));
}

Promise PromiseMakers::When(std::function<bool()> condition, Component* host)
{
    try
    {
        // A missing condition counts as one that holds; calling an empty std::function would
        // throw.
        if (!condition || condition())
            return Promise::Resolved();
    }
    catch (const std::exception& e)
    {
        // An exception from this first test reaches the caller as a rejection, not as a throw.
        return Promise::Rejected(e.what());
    }
    Promise promise;
    return StartSettling(ResolveWhen(std::move(condition), promise), promise, host);
}

Promise PromiseMakers::AfterFrames(int frames, Component* host)
{
    if (frames <= 0)
        return Promise::Resolved();
    Promise promise;
    return StartSettling(ResolveAfterFrames(frames, promise), promise, host);
}

Promise PromiseMakers::AtNextFixedStep(Component* host)
{
    if (Runtime::Current().IsInFixedStep())
        return Promise::Resolved();
    Promise promise;
    return StartSettling(ResolveAtFixedStep(promise), promise, host);
}

Promise PromiseMakers::WhenComplete(const Tween& tween)
{
    TweenRecord* record = tween.Record();
    if (record == nullptr)
        return Promise::Rejected("Tween is null");
    // One promise per tween, shared by every caller, settled by the player after the tween's own callbacks.
    if (!record->Completion)
        record->Completion.emplace();
    // The returned copy shares its state with the one in the record, so callbacks chained by
    // different callers wait on the same outcome.
    return *record->Completion;
}

Promise PromiseMakers::WhenDone(const AsyncOperation& operation)
{
    Promise promise;
    // The closure's copy keeps the state alive even if the caller drops the returned promise.
    operation.OnCompleted([promise] { promise.Resolve(); });
    return promise;
}

Promise PromiseMakers::Run(Routine routine, Component* host)
{
    if (routine.IsEmpty())
        return Promise::Resolved();
    Promise promise;
    return StartSettling(ResolveAfter(std::move(routine), promise), promise, host);
}

}  // namespace Platform
