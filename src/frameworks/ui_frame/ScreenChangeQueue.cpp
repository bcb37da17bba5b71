#include "src/frameworks/ui_frame/ScreenChangeQueue.h"

#include "platform/core/Log.h"

#include <string>

namespace Kestrane::UIFramework
{

void ScreenChangeQueue::Request(Change change)
{
    if (!change)
        return;
    if (m_depth > 0)
    {
        m_pending.push_back(std::move(change));
        return;
    }
    Dispatch(change);
}

void ScreenChangeQueue::Leave()
{
    if (m_depth > 1)
    {
        --m_depth;
        return;
    }
    // Still counted as busy while draining, so changes asked by drained changes queue up behind them.
    Drain();
    m_depth = 0;
}

void ScreenChangeQueue::Drain()
{
    while (m_next < m_pending.size())
    {
        // Moved out first: running it may append, which can move the vector's storage.
        Change change = std::move(m_pending[m_next++]);
        try
        {
            change();
        }
        catch (...)
        {
            LeaveAfterError();
            throw;
        }
    }
    m_pending.clear();
    m_next = 0;
}

void ScreenChangeQueue::LeaveAfterError()
{
    if (--m_depth > 0)
        return;
    m_depth = 0;
    // The changes asked before the failure belong to work that did not finish; running them later, at
    // some unrelated call, would surprise more than dropping them.
    const std::size_t dropped = m_pending.size() - m_next;
    m_pending.clear();
    m_next = 0;
    if (dropped > 0)
        Platform::Log::Warning("[UIFrame] " + std::to_string(dropped) + " screen change(s) dropped after an error");
}

}  // namespace Kestrane::UIFramework
