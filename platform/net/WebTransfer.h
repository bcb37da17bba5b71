#pragma once

#include "platform/core/AsyncOperation.h"
#include "platform/net/HttpClient.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

enum class WebMethod
{
    Get,
    Put,
    Post,
};

/// What a web request sends. A plain value: the worker that performs the request works on its own copy.
struct WebMessage
{
    WebMethod Method = WebMethod::Get;
    std::string Url;  // http or https
    /// Sent as UTF-8 with the content type "application/json" by PUT and POST; GET sends no body.
    std::string Body;
    std::vector<HttpHeader> Headers;
    std::chrono::milliseconds ConnectTimeout{5000};
    std::chrono::milliseconds Timeout{30000};  // the whole transfer
    std::size_t MaxReplyBytes = 1024 * 1024;
};

/// What came back: the status code (0 when no response arrived), the reply body, and the error text,
/// empty when the request succeeded (transfer finished, status below 400).
struct WebReply
{
    long ResponseCode = 0;
    std::string Text;
    std::string Error;
};

/// One request of the developer web client and, once finished, its reply. It lives on the main thread:
/// the client hands a copy of the message to a worker and writes the reply back here at a frame point.
/// Shared by whoever sent it and whoever waits for it, so it stays alive until the last of them lets go.
class WebTransfer final
{
public:
    WebTransfer(WebMethod method, std::string url, std::string body = {});
    static std::shared_ptr<WebTransfer> Create(WebMethod method, std::string url, std::string body = {});
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;

    const WebMessage& Message() const { return m_message; }
    WebMethod Method() const { return m_message.Method; }
    const std::string& Url() const { return m_message.Url; }

    /// Replaces a header of the same name (names compare in any case). Refused, returning false with
    /// nothing set, for a name that is not an HTTP token or a value holding a line break or NUL: a header
    /// must never smuggle further header lines into the request. Only before the transfer is sent.
    bool SetRequestHeader(std::string_view name, std::string_view value);
    const std::string* FindRequestHeader(std::string_view name) const;
    void SetTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds whole);
    void SetMaxReplyBytes(std::size_t bytes) { m_message.MaxReplyBytes = bytes; }

    bool IsSent() const { return m_isSent; }
    bool IsDone() const { return m_completion.IsDone(); }
    long ResponseCode() const { return m_reply.ResponseCode; }
    const std::string& ResponseText() const { return m_reply.Text; }
    /// Empty unless the request failed.
    const std::string& Error() const { return m_reply.Error; }
    /// Completes once the reply is in; its callbacks run on the main thread.
    const AsyncOperation& Completion() const { return m_completion; }

    /// By the web client: once when sending, once when the reply is in.
    void MarkSent();
    void Finish(WebReply reply);

private:
    WebMessage m_message;
    WebReply m_reply;
    AsyncOperation m_completion;
    bool m_isSent = false;
};

}  // namespace Platform
