#pragma once

#include "src/frameworks/devtools/IWebRequestHandler.h"

#include <string>

namespace Pelacor::Store
{

/// A handler whose failures are logged unless it says otherwise.
class AbstractWebRequestHandler : public IWebRequestHandler
{
public:
    /// Logs "Web request to <address> failed with response code <code>", a line break and the error text.
    void OnError(Platform::WebTransfer& request) override;

    static std::string DescribeError(const Platform::WebTransfer& request);
};

}  // namespace Pelacor::Store
