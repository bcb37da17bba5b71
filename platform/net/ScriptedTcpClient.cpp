/*
 * Serves prepared TCP replies in request order without opening a socket. ReadAll records the
 * request and queues a reply with its callback; the input-phase hook counts down the delays and
 * delivers.
 */
#include "platform/net/ScriptedTcpClient.h"

#include "platform/net/ScriptedDelivery.h"

#include <exception>

namespace Platform
{

ScriptedTcpClient::ScriptedTcpClient(Runtime& runtime) : m_runtime(runtime)
{
    m_hook = m_runtime.AddFrameHook(FramePhase::Input, [this] { Deliver(); });
}

ScriptedTcpClient::~ScriptedTcpClient() { m_runtime.RemoveFrameHook(m_hook); }

void ScriptedTcpClient::ReadAll(const TcpRequest& request, std::function<void(TcpReply)> onDone)
{
    m_requests.push_back(request);
    // Starts from the default reply, which applies with no delay when the script is empty.
    Step step{m_default, 0};
    if (!m_script.empty())
    {
        step = std::move(m_script.front());
        m_script.pop_front();
    }
    m_pending.push_back({std::move(step.Reply), step.DelayFrames < 0 ? 0 : step.DelayFrames, std::move(onDone)});
}

void ScriptedTcpClient::Deliver() { DeliverDuePending(m_pending, &Pending::Reply); }

}  // namespace Platform
