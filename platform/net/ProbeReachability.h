#pragma once

#include "platform/core/Runtime.h"
#include "platform/net/Reachability.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace Platform
{

class NetWorkers;

struct ReachabilityOptions
{
    /// Empty: nothing is probed and the answer stays "not reachable", so no traffic leaves the machine
    /// unless a run asks for it.
    std::string Host;
    std::uint16_t Port = 443;
    double IntervalSeconds = 5.0;  // real time between the end of one probe and the start of the next
    std::chrono::milliseconds Timeout{2000};
};

/// Reachability from a periodic TCP connect to a known host, run on the network workers. Not reachable
/// until the first probe succeeds; each result replaces the cached answer on the main thread.
class ProbeReachability final : public Reachability
{
public:
    /// The runtime and the workers must outlive this.
    ProbeReachability(Runtime& runtime, NetWorkers& workers, ReachabilityOptions options);
    ~ProbeReachability() override;
    ProbeReachability(const ProbeReachability&) = delete;
    ProbeReachability& operator=(const ProbeReachability&) = delete;

    bool IsReachable() const override { return m_isReachable; }
    int CompletedProbes() const { return m_completedProbes; }

private:
    void OnFrame();

    Runtime& m_runtime;
    NetWorkers& m_workers;
    ReachabilityOptions m_options;
    double m_nextProbeTime = 0.0;
    bool m_isProbing = false;
    bool m_isReachable = false;
    int m_completedProbes = 0;
    // Completions queued on the workers may arrive after this object died; they hold it weakly.
    std::shared_ptr<ProbeReachability*> m_self;
    Runtime::HookId m_hook = 0;
};

}  // namespace Platform
