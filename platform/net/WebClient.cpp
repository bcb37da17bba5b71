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
        // The callback keeps the transfer alive until it ran; the operation's callbacks run unguarded, so
        // guard here to keep a faulty handler from reaching the frame loop.
        transfer->Completion().OnCompleted([transfer, onDone = std::move(onDone)] {
            try
            {
                onDone(*transfer);
            }
            catch (const std::exception& e)
            {
                Log::Error("Exception in a web request callback for " + transfer->Url() + ": " + e.what());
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
