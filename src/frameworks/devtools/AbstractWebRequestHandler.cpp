/*
 * Turns a failed request into one logged message.
 */
#include "src/frameworks/devtools/AbstractWebRequestHandler.h"

#include "platform/core/Log.h"
#include "platform/net/WebTransfer.h"

#include <charconv>

namespace Pelacor::Store
{

void AbstractWebRequestHandler::OnError(Platform::WebTransfer& request) { Platform::Log::Error(DescribeError(request)); }

std::string AbstractWebRequestHandler::DescribeError(const Platform::WebTransfer& request)
{
    char code[24];
    // to_chars writes no terminating null, so written.ptr marks the end of the text. 24 characters
    // hold any 64-bit integer with its sign.
    const auto written = std::to_chars(code, code + sizeof code, request.ResponseCode());
    return "Web request to " + request.Url() + " failed with response code " + std::string(code, written.ptr) + "\n" +
           request.Error();
}

}  // namespace Pelacor::Store
