#pragma once

#include "platform/core/Runtime.h"
#include "platform/net/HttpClient.h"

#include <deque>
#include <vector>

namespace Platform
{

/// The network-free twin of `CurlHttpClient`, scripted like `ScriptedTcpClient`: replies are taken in
/// order, the default reply when the script has run out, and delivered at a later input phase.
class ScriptedHttpClient final : public HttpClient
{
public:
    struct Step
    {
        HttpResponse Response;
        int DelayFrames = 0;
    };

    /// The runtime must outlive the client.
    explicit ScriptedHttpClient(Runtime& runtime);
    ~ScriptedHttpClient() override;
    ScriptedHttpClient(const ScriptedHttpClient&) = delete;
    ScriptedHttpClient& operator=(const ScriptedHttpClient&) = delete;

    void Get(const HttpRequest& request, std::function<void(HttpResponse)> onDone) override;

    void Script(Step step) { m_script.push_back(std::move(step)); }
    /// A 200 response carrying the given headers.
    void ScriptHeaders(std::vector<HttpHeader> headers, int delayFrames = 0);
    void ScriptFailure(std::string error, long statusCode = 0, int delayFrames = 0);
    /// What unscripted requests get; a failure ("Network disabled") until set.
    void SetDefaultResponse(HttpResponse response) { m_default = std::move(response); }

    const std::vector<HttpRequest>& Requests() const { return m_requests; }
    std::size_t PendingCount() const { return m_pending.size(); }

private:
    struct Pending
    {
        HttpResponse Response;
        int FramesLeft = 0;
        std::function<void(HttpResponse)> OnDone;
    };

    void Deliver();

    Runtime& m_runtime;
    std::deque<Step> m_script;
    HttpResponse m_default;
    std::vector<HttpRequest> m_requests;
    std::vector<Pending> m_pending;
    Runtime::HookId m_hook = 0;
};

}  // namespace Platform
