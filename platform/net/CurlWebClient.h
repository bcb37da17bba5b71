#pragma once

#include "platform/net/WebClient.h"

namespace Platform
{

class NetJobContext;
class NetWorkers;

/// The web client on libcurl and the network workers: http and https only, certificates verified,
/// redirects not followed (a 3xx reply comes back as it is, so a body is never re-sent somewhere else),
/// proxies from the environment except for loopback.
class CurlWebClient final : public WebClient
{
public:
    explicit CurlWebClient(NetWorkers& workers);

    /// The blocking transfer; worker threads only.
    static WebReply Fetch(const WebMessage& message, const NetJobContext& context);

protected:
    void Perform(std::shared_ptr<WebTransfer> transfer) override;

private:
    NetWorkers& m_workers;
};

}  // namespace Platform
