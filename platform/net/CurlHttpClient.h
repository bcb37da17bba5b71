#pragma once

#include "platform/net/HttpClient.h"

namespace Platform
{

class NetJobContext;
class NetWorkers;

/// libcurl on the network workers: http and https only (redirects included), certificates verified,
/// at most 5 redirects, proxies from the environment except for loopback.
class CurlHttpClient final : public HttpClient
{
public:
    explicit CurlHttpClient(NetWorkers& workers);

    void Get(const HttpRequest& request, std::function<void(HttpResponse)> onDone) override;

    /// The blocking transfer; worker threads only.
    static HttpResponse Fetch(const HttpRequest& request, const NetJobContext& context);

private:
    NetWorkers& m_workers;
};

}  // namespace Platform
