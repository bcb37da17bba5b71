#pragma once

#include "platform/core/Routine.h"
#include "platform/tween/Promise.h"

namespace Kitloom::Assembly::Tools
{

/// A routine wait on a promise: `co_await Promises::WaitUntilCompletion(p);` stays suspended while
/// `KeepWaiting()` and resumes at the frame check after p settled. A rejected promise ends the wait too
/// (its chain will never resolve it), so the routine cannot hang on a superseded play; the awaited
/// value says which it was.
class PromiseYieldInstruction final
{
public:
    explicit PromiseYieldInstruction(Platform::Promise promise);

    bool KeepWaiting() const { return m_promise.IsPending(); }

    bool await_ready() const noexcept { return false; }
    void await_suspend(Platform::Routine::Handle handle) { m_wait.await_suspend(handle); }
    /// True when the promise was resolved, false when it was rejected.
    bool await_resume() const noexcept { return m_promise.IsResolved(); }

private:
    Platform::Promise m_promise;
    Platform::WaitUntil m_wait;
};

}  // namespace Kitloom::Assembly::Tools
