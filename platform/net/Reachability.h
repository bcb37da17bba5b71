#pragma once

namespace Platform
{

/// Whether the internet seems reachable. Cheap: callers ask every frame or two, so implementations answer
/// from a cached value and never wait on the network.
class Reachability
{
public:
    virtual ~Reachability() = default;
    virtual bool IsReachable() const = 0;
};

}  // namespace Platform
