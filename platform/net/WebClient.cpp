#include "platform/net/WebClient.h"

#include "platform/core/Log.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace Platform
{

void WebClient::Send(const std::shared_ptr<WebTransfer>& transfer, std::function<void(WebTransfer&)> onDone)
{
    if (!transfer)
        throw std::invalid_argument("WebClient::Send needs a transfer");
    transfer->MarkSent();
    if (onDone)
    {
        // Weak: the transfer holds this callback, and a transfer that never finishes (the game quit first)
        // must not keep itself alive. Whoever finishes it holds it meanwhile. The operation's callbacks run
        // unguarded, so guard here to keep a faulty handler from reaching the frame loop.
        transfer->Completion().OnCompleted([weak = std::weak_ptr<WebTransfer>(transfer), onDone = std::move(onDone)] {
            const std::shared_ptr<WebTransfer> finished = weak.lock();
            if (!finished)
                return;
            try
            {
                onDone(*finished);
            }
            catch (const std::exception& e)
            {
                Log::Error("Exception in a web request callback for " + finished->Url() + ": " + e.what());
            }
        });
    }
    Perform(transfer);
}

WebOperation WebClient::SendAsync(const std::shared_ptr<WebTransfer>& transfer)
{
    Send(transfer, nullptr);
    return WebOperation(transfer);
}

}  // namespace Platform
