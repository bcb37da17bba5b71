#pragma once

#include <cstdint>

namespace Kestrane::SignalHub
{

/// Names one subscription. std::function cannot be compared, so a handler is removed by the token
/// its AddListener returned. Tokens come from one process-wide counter and are never reused,
/// so a stale token can never remove somebody else's subscription. The default token names nothing.
struct ListenerToken
{
    std::uint64_t Value = 0;

    constexpr bool IsValid() const { return Value != 0; }
    constexpr bool operator==(const ListenerToken&) const = default;
};

}  // namespace Kestrane::SignalHub
