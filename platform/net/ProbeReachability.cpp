/*
 * Keeps a cached reachability answer fresh by running one TCP connect at a time on the workers.
 * The frame hook starts a probe when none is running and the next time has come; the completion
 * stores the result and sets that time.
 */
#include "platform/net/ProbeReachability.h"

#include "platform/net/NetWorkers.h"
#include "platform/net/TcpConnection.h"

#include <memory>

namespace Platform
{

ProbeReachability::ProbeReachability(Runtime& runtime, NetWorkers& workers, ReachabilityOptions options)
    : m_runtime(runtime), m_workers(workers), m_options(std::move(options)), m_self(std::make_shared<ProbeReachability*>(this))
{
    if (!m_options.Host.empty())
        m_hook = m_runtime.AddFrameHook(FramePhase::Input, [this] { OnFrame(); });
}

ProbeReachability::~ProbeReachability()
{
    // 0 means that no hook was added because the host is empty.
    if (m_hook != 0)
        m_runtime.RemoveFrameHook(m_hook);
}

void ProbeReachability::OnFrame()
{
    if (m_isProbing || m_workers.IsCancelled() || m_runtime.GetClock().RealtimeSinceStartup() < m_nextProbeTime)
        return;
    m_isProbing = true;
    // Copied into locals so that the worker never reads this object, which may be destroyed during
    // the connect.
    const std::string host = m_options.Host;
    const std::uint16_t port = m_options.Port;
    const std::chrono::milliseconds timeout = m_options.Timeout;
    std::weak_ptr<ProbeReachability*> self = m_self;
    m_workers.Run<bool>([host, port, timeout](const NetJobContext& context) { return TcpConnection::CanConnect(host, port, timeout, context); },
                        [self](bool reachable) {
                            const std::shared_ptr<ProbeReachability*> alive = self.lock();
                            if (!alive)
                                return;
                            ProbeReachability& probe = **alive;
                            probe.m_isReachable = reachable;
                            probe.m_isProbing = false;
                            ++probe.m_completedProbes;
                            // Counted from the finish: a probe ending at 12 s with a 5 s interval
                            // allows the next at 17 s.
                            probe.m_nextProbeTime = probe.m_runtime.GetClock().RealtimeSinceStartup() + probe.m_options.IntervalSeconds;
                        });
}

}  // namespace Platform
