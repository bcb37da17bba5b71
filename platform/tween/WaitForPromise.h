#pragma once

#include "platform/core/Routine.h"
#include "platform/tween/Promise.h"

namespace Platform
{

/// `bool resolved = co_await WaitForPromise(p);` suspends a routine until p settles: tested once a
/// frame after the updates, and like every wait it yields at least one frame, so a loop over settled
/// promises cannot spin. True when p was resolved, false when it was rejected.
class WaitForPromise final
{
public:
    explicit WaitForPromise(Promise promise);

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) { m_wait.await_suspend(handle); }
    bool await_resume() const noexcept { return m_promise.IsResolved(); }

private:
    Promise m_promise;
    WaitUntil m_wait;
};

}  // namespace Platform
