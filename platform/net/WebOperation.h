#pragma once

#include "platform/core/AsyncOperation.h"
#include "platform/core/Routine.h"
#include "platform/net/WebTransfer.h"

#include <memory>

namespace Platform
{

/// The awaitable form of a web request. In a routine, `auto done = co_await client.SendAsync(transfer);`
/// resumes at the frame check after the reply is in (at least one frame later, like every wait) and gives
/// the finished transfer back; a failed request completes the same way, with its error text set.
class WebOperation final
{
public:
    explicit WebOperation(std::shared_ptr<WebTransfer> transfer);

    const std::shared_ptr<WebTransfer>& Transfer() const { return m_transfer; }
    bool IsDone() const { return m_transfer->IsDone(); }
    /// For callbacks and promises made of the request.
    const AsyncOperation& Completion() const { return m_transfer->Completion(); }

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) { m_wait.await_suspend(handle); }
    std::shared_ptr<WebTransfer> await_resume() const noexcept { return m_transfer; }

private:
    std::shared_ptr<WebTransfer> m_transfer;
    WaitUntil m_wait;
};

}  // namespace Platform
