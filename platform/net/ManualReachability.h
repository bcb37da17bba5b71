#pragma once

#include "platform/net/Reachability.h"

namespace Platform
{

/// Reachability set by hand: tests switch it to drive the offline rules; headless runs fix it.
class ManualReachability final : public Reachability
{
public:
    explicit ManualReachability(bool isReachable) : m_isReachable(isReachable) {}

    bool IsReachable() const override { return m_isReachable; }
    void SetReachable(bool isReachable) { m_isReachable = isReachable; }

private:
    bool m_isReachable;
};

}  // namespace Platform
