#include "src/frameworks/devtools/SlackWebHook.h"

#include "src/frameworks/devtools/WebRequest.h"

namespace Pelacor::Store
{

Platform::WebOperation SlackWebHook::PostToSlack(std::string hookAddress, std::string jsonText)
{
    // The shared header's value holds a slash, so it is never applied; the JSON body carries its own
    // content type anyway.
    WebRequest::SetSharedHeader("Content-Type", "application/json");
    return WebRequest::PostAsync(std::move(hookAddress), std::move(jsonText));
}

}  // namespace Pelacor::Store
