#pragma once

#include "platform/net/WebOperation.h"
#include "platform/net/WebTransfer.h"

#include <functional>
#include <memory>

namespace Platform
{

/// The developer tools' web client: GET, PUT and POST with JSON bodies and per-request headers. Requests
/// run off the main thread; completions come back on it. Nothing of the player's game uses it.
class WebClient
{
public:
    virtual ~WebClient() = default;

    /// `onDone` runs on the main thread once the reply is in, with the transfer's code, reply text and
    /// error text set; an exception it raises is logged. A transfer is sent once: sending it again throws.
    void Send(const std::shared_ptr<WebTransfer>& transfer, std::function<void(WebTransfer&)> onDone);
    WebOperation SendAsync(const std::shared_ptr<WebTransfer>& transfer);

protected:
    /// Performs the transfer and calls `Finish` on it on the main thread, exactly once (unless the game
    /// quits first).
    virtual void Perform(std::shared_ptr<WebTransfer> transfer) = 0;
};

}  // namespace Platform
