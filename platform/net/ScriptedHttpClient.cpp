/*
 * Answers HTTP requests from a queue of prepared responses without touching the network. Get pairs
 * each request with a response and stores it in m_pending; the input-phase hook calls the
 * callbacks from there, so onDone never runs inside Get.
 */
#include "platform/net/ScriptedHttpClient.h"

#include "platform/net/ScriptedDelivery.h"

#include <exception>

namespace Platform
{

ScriptedHttpClient::ScriptedHttpClient(Runtime& runtime) : m_runtime(runtime)
{
    m_default.Error = "Network disabled";
    m_hook = m_runtime.AddFrameHook(FramePhase::Input, [this] { Deliver(); });
}

ScriptedHttpClient::~ScriptedHttpClient() { m_runtime.RemoveFrameHook(m_hook); }

void ScriptedHttpClient::ScriptHeaders(std::vector<HttpHeader> headers, int delayFrames)
{
    HttpResponse response;
    response.IsOk = true;
    response.StatusCode = 200;
    response.Headers = std::move(headers);
    Script({std::move(response), delayFrames});
}

void ScriptedHttpClient::ScriptFailure(std::string error, long statusCode, int delayFrames)
{
    // IsOk keeps its default of false, whatever status code is given.
    HttpResponse response;
    response.StatusCode = statusCode;
    response.Error = std::move(error);
    Script({std::move(response), delayFrames});
}

void ScriptedHttpClient::Get(const HttpRequest& request, std::function<void(HttpResponse)> onDone)
{
    m_requests.push_back(request);
    Step step{m_default, 0};
    if (!m_script.empty())
    {
        step = std::move(m_script.front());
        m_script.pop_front();
    }
    // A delay of 2 is counted down on two Deliver passes and delivered on the third; negative
    // delays become 0, meaning the next pass.
    m_pending.push_back({std::move(step.Response), step.DelayFrames < 0 ? 0 : step.DelayFrames, std::move(onDone)});
}

void ScriptedHttpClient::Deliver() { DeliverDuePending(m_pending, &Pending::Response); }

}  // namespace Platform
