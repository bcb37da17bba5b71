#pragma once

#include "platform/net/TcpClient.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace Platform
{

class NetJobContext;

/// The blocking socket work behind `SocketTcpClient` and the reachability probe; worker threads only.
/// Waits are sliced so that a cancelled job gives up within a fraction of a second.
class TcpConnection final
{
public:
    static TcpReply ReadAll(const TcpRequest& request, const NetJobContext& context);
    /// Whether a connection can be opened at all; it is closed again at once.
    static bool CanConnect(const std::string& host, std::uint16_t port, std::chrono::milliseconds timeout,
                           const NetJobContext& context);
};

}  // namespace Platform
