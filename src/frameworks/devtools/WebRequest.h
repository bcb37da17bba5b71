#pragma once

#include "src/frameworks/devtools/IWebRequestHandler.h"

#include "platform/net/WebOperation.h"
#include "platform/net/WebTransfer.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace Pelacor::Store
{

/// The developer tools' web requests, through the platform's web client (the runtime's WebClient
/// service). PUT and POST send their body as JSON. Every request first gets the shared header, when its
/// value is letters, digits and spaces only.
///
/// Only in developer runs: otherwise, and when no web client is set up, a request is not sent and
/// finishes at once (during the call) with response code 0 and an error text saying why.
class WebRequest final
{
public:
    using Handler = std::shared_ptr<IWebRequestHandler>;

    WebRequest() = delete;

    static void Get(std::string address, Handler handler);
    static void Put(std::string address, std::string body, Handler handler);
    static void Post(std::string address, std::string body, Handler handler);
    /// Awaitable forms: they complete when the request finished, failed or not; the caller reads the
    /// error from the finished request.
    static Platform::WebOperation GetAsync(std::string address);
    static Platform::WebOperation PutAsync(std::string address, std::string body);
    static Platform::WebOperation PostAsync(std::string address, std::string body);

    /// Applies the shared header, sends, and keeps the handler until the request finished.
    static void SendAndCache(const std::shared_ptr<Platform::WebTransfer>& request, Handler handler);
    static Platform::WebOperation SendAndCacheAsync(const std::shared_ptr<Platform::WebTransfer>& request);
    static void SetRequestHeader(Platform::WebTransfer& request);

    /// The (name, value) pair applied to every request; empty at start.
    static void SetSharedHeader(std::string name, std::string value) { requestHeader = {std::move(name), std::move(value)}; }
    static const std::pair<std::string, std::string>& SharedHeader() { return requestHeader; }
    /// Requests whose handler still waits.
    static std::size_t PendingCount() { return idToResult.size(); }
    /// Tests only: drops the pending handlers and the shared header.
    static void ResetForTests();

private:
    static void Complete(Platform::WebTransfer& request);

    // Keyed by the request's address: an entry lives only while its request runs, and the request lives
    // at least as long (the client holds it until it has finished), so a key is never reused meanwhile.
    static inline std::map<const Platform::WebTransfer*, Handler> idToResult;
    static inline std::pair<std::string, std::string> requestHeader;
};

}  // namespace Pelacor::Store
