#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

struct HttpRequest
{
    std::string Url;  // http or https
    std::chrono::milliseconds ConnectTimeout{5000};
    std::chrono::milliseconds Timeout{10000};  // the whole transfer
    std::size_t MaxBodyBytes = 1024 * 1024;
};

struct HttpHeader
{
    std::string Name;   // as the server wrote it
    std::string Value;  // without surrounding white space
};

struct HttpResponse
{
    /// The transfer finished and the status is below 400.
    bool IsOk = false;
    long StatusCode = 0;  // 0 when no response arrived
    /// Of the final response only, when redirects were followed.
    std::vector<HttpHeader> Headers;
    std::string Body;
    std::string Error;  // empty when IsOk

    /// Header names compare in any case ("date", "Date"); the first match wins. Null when absent.
    const std::string* FindHeader(std::string_view name) const;
};

/// HTTP GET with the response headers (the "date" header of the network-time fallback).
class HttpClient
{
public:
    virtual ~HttpClient() = default;
    virtual void Get(const HttpRequest& request, std::function<void(HttpResponse)> onDone) = 0;
};

}  // namespace Platform
