#include "platform/net/ScriptedTcpClient.h"

#include "platform/core/Log.h"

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
    Step step{m_default, 0};
    if (!m_script.empty())
    {
        step = std::move(m_script.front());
        m_script.pop_front();
    }
    m_pending.push_back({std::move(step.Reply), step.DelayFrames < 0 ? 0 : step.DelayFrames, std::move(onDone)});
}

void ScriptedTcpClient::Deliver()
{
    // Taken out first: a completion may send the next request, which must wait for a later frame.
    std::vector<Pending> due;
    for (auto it = m_pending.begin(); it != m_pending.end();)
    {
        if (it->FramesLeft-- > 0)
        {
            ++it;
            continue;
        }
        due.push_back(std::move(*it));
        it = m_pending.erase(it);
    }
    for (Pending& pending : due)
    {
        try
        {
            if (pending.OnDone)
                pending.OnDone(std::move(pending.Reply));
        }
        catch (const std::exception& e)
        {
            Log::Error(std::string("Exception in a network completion: ") + e.what());
        }
    }
}

}  // namespace Platform
