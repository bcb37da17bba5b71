/*
 * Sends requests and brings each result to a handler or to an awaiting caller. The handler forms
 * go through SendAndCache, which files the handler under the request's pointer until Complete
 * takes it out; the async forms go through SendAndCacheAsync and file nothing. Both apply the
 * shared header first, then ask RefusalReason for a client, and finish a refused request on the
 * spot. The handler map and the shared header are static, so all callers share them.
 */
#include "src/frameworks/devtools/WebRequest.h"

#include "src/frameworks/devtools/DeveloperAids.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/net/WebClient.h"

#include <exception>
#include <stdexcept>

namespace Pelacor::Store
{
namespace
{
bool IsPlainText(std::string_view value)
{
    // An empty value is refused, so no header is applied until one has been set. Only ASCII
    // letters count: "text 1" passes, while "text/1" or an accented letter does not.
    if (value.empty())
        return false;
    for (char c : value)
    {
        const bool isLetterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!isLetterOrDigit && c != ' ')
            return false;
    }
    return true;
}

// Why a request cannot be sent; empty when it can.
std::string RefusalReason(Platform::WebClient*& client)
{
    // Callers may use the client only when the returned text is empty; on either refusal it stays
    // null.
    client = nullptr;
    if (!DeveloperAids::IsEnabled())
        return "Developer web requests are off: start the game with --dev-keys";
    client = Platform::Runtime::Current().TryGetService<Platform::WebClient>();
    return client == nullptr ? "No web client is set up" : std::string();
}

std::shared_ptr<Platform::WebTransfer> Make(Platform::WebMethod method, std::string address, std::string body = {})
{
    return Platform::WebTransfer::Create(method, std::move(address), std::move(body));
}

void FinishRefused(Platform::WebTransfer& request, std::string reason)
{
    request.MarkSent();
    // The error text is never empty here, and that is what sends Complete to OnError.
    request.Finish({.ResponseCode = 0, .Text = {}, .Error = std::move(reason)});
}
}  // namespace

void WebRequest::Get(std::string address, Handler handler)
{
    SendAndCache(Make(Platform::WebMethod::Get, std::move(address)), std::move(handler));
}

void WebRequest::Put(std::string address, std::string body, Handler handler)
{
    SendAndCache(Make(Platform::WebMethod::Put, std::move(address), std::move(body)), std::move(handler));
}

void WebRequest::Post(std::string address, std::string body, Handler handler)
{
    SendAndCache(Make(Platform::WebMethod::Post, std::move(address), std::move(body)), std::move(handler));
}

Platform::WebOperation WebRequest::GetAsync(std::string address)
{
    return SendAndCacheAsync(Make(Platform::WebMethod::Get, std::move(address)));
}

Platform::WebOperation WebRequest::PutAsync(std::string address, std::string body)
{
    return SendAndCacheAsync(Make(Platform::WebMethod::Put, std::move(address), std::move(body)));
}

Platform::WebOperation WebRequest::PostAsync(std::string address, std::string body)
{
    return SendAndCacheAsync(Make(Platform::WebMethod::Post, std::move(address), std::move(body)));
}

void WebRequest::SendAndCache(const std::shared_ptr<Platform::WebTransfer>& request, Handler handler)
{
    if (!request || !handler)
        throw std::invalid_argument("WebRequest::SendAndCache needs a request and a handler");
    SetRequestHeader(*request);
    // Filed before the refusal check, because Complete finds the handler only through this map.
    // For a refused request OnError therefore runs before this method returns.
    idToResult[request.get()] = std::move(handler);
    Platform::WebClient* client = nullptr;
    if (std::string reason = RefusalReason(client); !reason.empty())
    {
        FinishRefused(*request, std::move(reason));
        Complete(*request);
        return;
    }
    // Captures nothing: the finished request's own address leads back to its handler.
    client->Send(request, [](Platform::WebTransfer& finished) { Complete(finished); });
}

Platform::WebOperation WebRequest::SendAndCacheAsync(const std::shared_ptr<Platform::WebTransfer>& request)
{
    if (!request)
        throw std::invalid_argument("WebRequest::SendAndCacheAsync needs a request");
    SetRequestHeader(*request);
    Platform::WebClient* client = nullptr;
    if (std::string reason = RefusalReason(client); !reason.empty())
    {
        FinishRefused(*request, std::move(reason));
        // Wraps the request that has already finished, so the awaiting caller meets the refusal as
        // ordinary error text.
        return Platform::WebOperation(request);
    }
    return client->SendAsync(request);
}

void WebRequest::SetRequestHeader(Platform::WebTransfer& request)
{
    if (IsPlainText(requestHeader.second))
        request.SetRequestHeader(requestHeader.first, requestHeader.second);
}

void WebRequest::ResetForTests()
{
    idToResult.clear();
    requestHeader = {};
}

void WebRequest::Complete(Platform::WebTransfer& request)
{
    const auto found = idToResult.find(&request);
    // Nothing is filed once ResetForTests has dropped the handlers; a request that finishes after
    // that is ignored.
    if (found == idToResult.end())
        return;
    // Dropped before the handler runs, so a handler that throws cannot leave its entry behind.
    const Handler handler = std::move(found->second);
    // The local pointer keeps the handler alive through its call. No iterator is used after this,
    // so the handler may send new requests and change the map.
    idToResult.erase(found);
    try
    {
        if (request.Error().empty())
            handler->OnSuccess(request);
        else
            handler->OnError(request);
    }
    catch (const std::exception& e)
    {
        // Logged and not passed on, so the exception reaches neither the client's callback nor,
        // for a refused request, the code that called SendAndCache.
        Platform::Log::Error("Exception in the web request handler for " + request.Url() + ": " + e.what());
    }
}

}  // namespace Pelacor::Store
