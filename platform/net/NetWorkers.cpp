/*
 * Runs posted jobs on a small set of threads and hands their results back to the main thread. A
 * worker takes a job from m_jobs, runs it outside the lock and queues a completion in m_completed;
 * the input-phase frame hook then calls those completions. One mutex guards both queues and
 * m_pending, which rises when a job is posted and falls when it is dropped or its completion is
 * taken for delivery.
 */
#include "platform/net/NetWorkers.h"

#include "platform/core/Log.h"

#include <exception>
#include <string>

namespace Platform
{

NetWorkers::NetWorkers(Runtime& runtime, CancellationToken quit, int workerCount)
    : m_runtime(runtime), m_context(std::move(quit), m_shutdown.Token())
{
    // A count below 1 still starts one thread, since posted jobs would otherwise never run.
    for (int i = 0; i < (workerCount < 1 ? 1 : workerCount); ++i)
        m_workers.emplace_back([this] { WorkerLoop(); });
    m_hook = m_runtime.AddFrameHook(FramePhase::Input, [this] { DeliverCompleted(); });
}

NetWorkers::~NetWorkers()
{
    m_runtime.RemoveFrameHook(m_hook);
    m_shutdown.Cancel();
    {
        // Taken so that no worker misses the wake between testing the flag and sleeping.
        std::lock_guard lock(m_mutex);
    }
    m_wake.notify_all();
    for (std::thread& worker : m_workers)
        worker.join();
}

void NetWorkers::Post(Job job)
{
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
        ++m_pending;
    }
    m_wake.notify_one();
}

void NetWorkers::PostCompletion(std::function<void()> completion)
{
    std::lock_guard lock(m_mutex);
    m_completed.push_back(std::move(completion));
}

void NetWorkers::WorkerLoop()
{
    for (;;)
    {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return !m_jobs.empty() || m_shutdown.IsCancellationRequested(); });
            // Shutdown is tested before the queue is used, so jobs still waiting are abandoned and
            // the join only waits for jobs already running.
            if (m_shutdown.IsCancellationRequested())
                return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
            // After quit the job is discarded unrun; no completion will follow, so its count is
            // taken off here.
            if (m_context.IsCancelled())
            {
                --m_pending;
                continue;
            }
        }
        try
        {
            job(m_context);
        }
        catch (const std::exception& e)
        {
            // Logging is main-thread only, so the worker hands the message over like a result.
            PostCompletion([message = std::string(e.what())] { Log::Error("Network job failed: " + message); });
        }
        catch (...)
        {
            PostCompletion([] { Log::Error("Network job failed with an unknown exception"); });
        }
    }
}

void NetWorkers::DeliverCompleted()
{
    // A completion that pumps frames itself must not deliver the batch being walked a second time.
    if (m_isDelivering)
        return;
    {
        std::lock_guard lock(m_mutex);
        if (m_completed.empty())
            return;
        // m_delivering is empty here, so the swap empties m_completed and lets the completions run
        // without the lock, free to post new jobs.
        m_delivering.swap(m_completed);
        m_pending -= m_delivering.size();
    }
    const bool cancelled = m_context.IsCancelled();
    m_isDelivering = true;
    for (std::function<void()>& completion : m_delivering)
    {
        if (cancelled)
            continue;
        try
        {
            completion();
        }
        catch (const std::exception& e)
        {
            Log::Error(std::string("Exception in a network completion: ") + e.what());
        }
        catch (...)
        {
            Log::Error("Unknown exception in a network completion");
        }
    }
    m_delivering.clear();
    m_isDelivering = false;
}

std::size_t NetWorkers::PendingCount() const
{
    std::lock_guard lock(m_mutex);
    return m_pending;
}

}  // namespace Platform
