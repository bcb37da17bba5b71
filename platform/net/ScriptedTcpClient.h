#pragma once

#include "platform/core/Runtime.h"
#include "platform/net/TcpClient.h"

#include <deque>
#include <vector>

namespace Platform
{

/// The network-free twin of `SocketTcpClient` for tests and headless runs. Each request takes the next
/// scripted reply (or the default one when the script has run out) and receives it at the input phase
/// `DelayFrames` frames after the next one, on the main thread like the real client.
class ScriptedTcpClient final : public TcpClient
{
public:
    struct Step
    {
        TcpReply Reply;
        int DelayFrames = 0;
    };

    /// The runtime must outlive the client.
    explicit ScriptedTcpClient(Runtime& runtime);
    ~ScriptedTcpClient() override;
    ScriptedTcpClient(const ScriptedTcpClient&) = delete;
    ScriptedTcpClient& operator=(const ScriptedTcpClient&) = delete;

    void ReadAll(const TcpRequest& request, std::function<void(TcpReply)> onDone) override;

    void Script(Step step) { m_script.push_back(std::move(step)); }
    void ScriptReply(std::string text, int delayFrames = 0) { Script({{true, std::move(text), {}}, delayFrames}); }
    void ScriptFailure(std::string error, int delayFrames = 0) { Script({{false, {}, std::move(error)}, delayFrames}); }
    /// What unscripted requests get; a failure ("Network disabled") until set.
    void SetDefaultReply(TcpReply reply) { m_default = std::move(reply); }

    const std::vector<TcpRequest>& Requests() const { return m_requests; }
    std::size_t PendingCount() const { return m_pending.size(); }

private:
    struct Pending
    {
        TcpReply Reply;
        int FramesLeft = 0;
        std::function<void(TcpReply)> OnDone;
    };

    void Deliver();

    Runtime& m_runtime;
    std::deque<Step> m_script;
    TcpReply m_default{false, {}, "Network disabled"};
    std::vector<TcpRequest> m_requests;
    std::vector<Pending> m_pending;
    Runtime::HookId m_hook = 0;
};

}  // namespace Platform
