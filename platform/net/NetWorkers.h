#pragma once

#include "platform/core/CancellationToken.h"
#include "platform/core/Runtime.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform
{

/// What a network job may look at while it runs on a worker: whether to give up.
class NetJobContext final
{
public:
    NetJobContext(CancellationToken quit, CancellationToken shutdown) : m_quit(std::move(quit)), m_shutdown(std::move(shutdown)) {}
    /// The game is quitting (the process-wide token) or the workers are being shut down.
    bool IsCancelled() const { return m_quit.IsCancellationRequested() || m_shutdown.IsCancellationRequested(); }

private:
    CancellationToken m_quit;
    CancellationToken m_shutdown;
};

/// The only threads of the game. A job runs on a worker and returns a plain value; its completion runs on
/// the main thread at the input phase of a later frame, so game state is only ever touched there.
/// Once the process-wide token is cancelled (quit), jobs not yet run are dropped and finished ones are not
/// delivered. Own it from the app (never a static): the destructor joins the workers, and the runtime
/// must outlive it.
class NetWorkers final
{
public:
    NetWorkers(Runtime& runtime, CancellationToken quit, int workerCount = 2);
    ~NetWorkers();
    NetWorkers(const NetWorkers&) = delete;
    NetWorkers& operator=(const NetWorkers&) = delete;

    /// `work` must not touch game state; `onDone` receives its result on the main thread.
    template <class T>
    void Run(std::function<T(const NetJobContext&)> work, std::function<void(T)> onDone)
    {
        Post([this, work = std::move(work), onDone = std::move(onDone)](const NetJobContext& context) {
            T result = work(context);
            PostCompletion([onDone, result = std::move(result)]() mutable { onDone(std::move(result)); });
        });
    }

    /// Main thread: runs the completions that are ready (the input-phase hook calls this every frame).
    void DeliverCompleted();
    /// Jobs posted and not yet delivered or dropped.
    std::size_t PendingCount() const;
    bool IsCancelled() const { return m_context.IsCancelled(); }

private:
    using Job = std::function<void(const NetJobContext&)>;

    void Post(Job job);
    void PostCompletion(std::function<void()> completion);
    void WorkerLoop();

    Runtime& m_runtime;
    CancellationSource m_shutdown;
    NetJobContext m_context;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    std::vector<std::function<void()>> m_completed;
    std::vector<std::function<void()>> m_delivering;  // swapped with m_completed, so no frame allocates
    std::size_t m_pending = 0;
    bool m_isDelivering = false;
    std::vector<std::thread> m_workers;
    Runtime::HookId m_hook = 0;
};

}  // namespace Platform
