/*
 * Performs HTTP GET requests with libcurl as jobs on the network workers. Get hands a copy of the
 * request to a job, which runs the blocking Fetch with a curl handle of its own. During the
 * transfer, curl calls back into the functions here, which fill the response, enforce the size
 * limits and watch for cancellation through one shared Transfer. Fetch then sorts the outcome into
 * a transport failure, an HTTP error status or success.
 */
#include "platform/net/CurlHttpClient.h"

#include "platform/net/NetWorkers.h"

#include <curl/curl.h>

#include <mutex>

namespace Platform
{
namespace
{
// What the curl callbacks get as their user pointer. It borrows Fetch's arguments and local
// response, so it is valid only during that call.
struct Transfer
{
    const HttpRequest* Request = nullptr;
    const NetJobContext* Context = nullptr;
    HttpResponse* Response = nullptr;
    bool IsBodyTooLong = false;
};

// Enough for any real response; a server that sends more only wastes its own bytes.
constexpr std::size_t MaxHeaders = 100;

// Returns a view into the caller's text, so copy it before that buffer goes away. " text/html\r\n"
// becomes "text/html".
std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

// curl hands over one header line at a time, status lines included; each status line begins a new
// response (a redirect, a "100 Continue"), whose headers replace the earlier ones.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& transfer = *static_cast<Transfer*>(user);
    // curl does not null-terminate the line; its length comes only from size * count.
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/"))
    {
        transfer.Response->Headers.clear();
        return line.size();
    }
    const std::size_t colon = line.find(':');
    // Skips the blank line that ends the headers, lines without a name and those over the limit.
    // They are still reported as fully consumed, because a short count would abort the transfer.
    if (colon == std::string_view::npos || colon == 0 || transfer.Response->Headers.size() >= MaxHeaders)
        return line.size();
    transfer.Response->Headers.push_back({std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1)))});
    return line.size();
}

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // Checked before appending, so the body never grows past the limit: with 900 bytes held and a
    // limit of 1000, a chunk of 100 fits and one of 101 aborts.
    if (transfer.Response->Body.size() + bytes > transfer.Request->MaxBodyBytes)
    {
        transfer.IsBodyTooLong = true;
        return 0;  // any short count makes curl abort the transfer
    }
    transfer.Response->Body.append(data, bytes);
    return bytes;
}

// A nonzero result makes curl stop with CURLE_ABORTED_BY_CALLBACK. curl also calls this while no
// data is arriving, so a stalled transfer can be cancelled too.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<Transfer*>(user)->Context->IsCancelled() ? 1 : 0;
}

// Owns one curl handle and frees it on every way out of Fetch. The handle is null if curl could
// not create it.
class EasyHandle final
{
public:
    EasyHandle() : m_handle(curl_easy_init()) {}
    ~EasyHandle()
    {
        if (m_handle != nullptr)
            curl_easy_cleanup(m_handle);
    }
    EasyHandle(const EasyHandle&) = delete;
    EasyHandle& operator=(const EasyHandle&) = delete;
    CURL* Get() const { return m_handle; }

private:
    CURL* m_handle;
};
}  // namespace

CurlHttpClient::CurlHttpClient(NetWorkers& workers) : m_workers(workers)
{
    // Once per process, before any worker makes a handle; never cleaned up, so no static-destruction order matters.
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void CurlHttpClient::Get(const HttpRequest& request, std::function<void(HttpResponse)> onDone)
{
    // The request is captured by value, since the job may run after the caller's object is gone.
    m_workers.Run<HttpResponse>([request](const NetJobContext& context) { return Fetch(request, context); },
                                std::move(onDone));
}

HttpResponse CurlHttpClient::Fetch(const HttpRequest& request, const NetJobContext& context)
{
    HttpResponse response;
    EasyHandle easy;
    CURL* curl = easy.Get();
    if (curl == nullptr)
    {
        response.Error = "Could not start an HTTP transfer";
        return response;
    }
    Transfer transfer{&request, &context, &response};
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, request.Url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // signals and worker threads do not mix
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.ConnectTimeout.count()));
    // This limit spans the whole transfer, connecting included. The casts matter because
    // curl_easy_setopt is variadic and reads exactly a long here.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.Timeout.count()));
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "OrbBurst");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Progress reports are off by default; without this line OnProgress would not be called and
    // cancelling would have no effect.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);

    const CURLcode result = curl_easy_perform(curl);
    // Read even after a failure, as a status may have arrived before the transfer broke. After
    // redirects it is the status of the last response.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.StatusCode);
    if (result != CURLE_OK)
    {
        // Tested first because curl reports an oversized body only as a general write error.
        if (transfer.IsBodyTooLong)
            response.Error = "Response body is longer than " + std::to_string(request.MaxBodyBytes) + " bytes";
        else if (result == CURLE_ABORTED_BY_CALLBACK)
            response.Error = "Cancelled";
        else
            response.Error = errorBuffer[0] != '\0' ? std::string(errorBuffer) : std::string(curl_easy_strerror(result));
        // A partial body is dropped, while the status and any headers received stay in the
        // response.
        response.Body.clear();
        return response;
    }
    // To curl a 404 is a completed transfer, so it is turned into an error here. The body is kept
    // for the caller to read.
    if (response.StatusCode >= 400)
    {
        response.Error = "HTTP status " + std::to_string(response.StatusCode);
        return response;
    }
    response.IsOk = true;
    return response;
}

}  // namespace Platform
