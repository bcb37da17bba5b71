#pragma once

namespace Platform
{
class WebTransfer;
}

namespace Pelacor::Store
{

/// Receives a finished web request: `OnSuccess` when it has no error text, `OnError` otherwise.
class IWebRequestHandler
{
public:
    virtual ~IWebRequestHandler() = default;
    virtual void OnSuccess(Platform::WebTransfer& request) = 0;
    virtual void OnError(Platform::WebTransfer& request) = 0;
};

}  // namespace Pelacor::Store
