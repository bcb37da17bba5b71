#pragma once

#include "platform/core/Object.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace Kestrane::UIFramework
{

/// Keeps screen changes from running inside one another. While the frame applies a change (an open, a
/// close, its start-up) or a screen finishes a transition (its hooks and the layer's callback), every
/// further open or close waits here and runs after that work, in the order asked, until none is left.
/// So a hook that opens another screen never sees the frame half-way through moving the first one,
/// and the screen it opens ends up above the screen that asked.
///
/// Nothing here outlives the call that started the work: the queue is empty whenever no work runs.
class ScreenChangeQueue final : public Platform::Object
{
public:
    using Change = std::function<void()>;

    /// Runs `change` now, or after the work under way.
    void Request(Change change);

    /// Runs `work` now as part of the frame's busy time; changes requested meanwhile run after it.
    template <class TWork>
    void Dispatch(TWork&& work)
    {
        ++m_depth;
        try
        {
            work();
        }
        catch (...)
        {
            LeaveAfterError();
            throw;
        }
        Leave();
    }

    /// Dispatch on `queue`, or just the work when there is no queue (a screen outside any layer).
    template <class TWork>
    static void DispatchOn(ScreenChangeQueue* queue, TWork&& work)
    {
        if (queue != nullptr)
            queue->Dispatch(std::forward<TWork>(work));
        else
            work();
    }

    bool IsBusy() const { return m_depth > 0; }
    std::size_t PendingCount() const { return m_pending.size() - m_next; }

private:
    void Leave();
    void LeaveAfterError();
    void Drain();

    std::vector<Change> m_pending;
    std::size_t m_next = 0;  // the first pending change not yet run
    int m_depth = 0;
};

}  // namespace Kestrane::UIFramework
