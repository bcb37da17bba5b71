/*
 * Moves a blocking TCP read onto the workers; the job captures a copy of the request because it
 * can outlive the caller's.
 */
#include "platform/net/SocketTcpClient.h"

#include "platform/net/NetWorkers.h"
#include "platform/net/TcpConnection.h"

namespace Platform
{

void SocketTcpClient::ReadAll(const TcpRequest& request, std::function<void(TcpReply)> onDone)
{
    m_workers.Run<TcpReply>([request](const NetJobContext& context) { return TcpConnection::ReadAll(request, context); },
                            std::move(onDone));
}

}  // namespace Platform
