#pragma once

#include "platform/net/TcpClient.h"

namespace Platform
{

class NetWorkers;

/// POSIX sockets on the network workers.
class SocketTcpClient final : public TcpClient
{
public:
    explicit SocketTcpClient(NetWorkers& workers) : m_workers(workers) {}

    void ReadAll(const TcpRequest& request, std::function<void(TcpReply)> onDone) override;

private:
    NetWorkers& m_workers;
};

}  // namespace Platform
