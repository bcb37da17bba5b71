/*
 * Sends web messages with libcurl on the network workers and delivers each reply to the transfer
 * that asked for it. Perform copies the message into a job, Fetch builds the headers, sets the
 * method and blocks until curl is done, and the completion callback passes the reply to Finish. A
 * transport failure or a status of 400 and up is described in the reply's Error. Redirects are not
 * followed, and response headers are not collected.
 */
#include "platform/net/CurlWebClient.h"

#include "platform/net/NetWorkers.h"

#include <curl/curl.h>

#include <mutex>
#include <string>

namespace Platform
{
namespace
{
// Links the curl callbacks to one Fetch call. The pointers are borrowed from that call and must
// not be used after it returns.
struct Transfer
{
    const WebMessage* Message = nullptr;
    const NetJobContext* Context = nullptr;
    WebReply* Reply = nullptr;
    bool IsReplyTooLong = false;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // The whole chunk is refused if it would cross the limit, so Text holds at most MaxReplyBytes.
    // The flag lets Describe tell this case from other write errors.
    if (transfer.Reply->Text.size() + bytes > transfer.Message->MaxReplyBytes)
    {
        transfer.IsReplyTooLong = true;
        return 0;  // any short count makes curl abort the transfer
    }
    transfer.Reply->Text.append(data, bytes);
    return bytes;
}

// This is how a running transfer notices cancellation: returning 1 makes curl_easy_perform end
// with CURLE_ABORTED_BY_CALLBACK.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<Transfer*>(user)->Context->IsCancelled() ? 1 : 0;
}

// Compares names without regard to case, as HTTP does, so "content-type" matches "Content-Type".
// Equal lengths are required first, which keeps the index within both names.
bool HasHeader(const WebMessage& message, std::string_view name)
{
    for (const HttpHeader& header : message.Headers)
    {
        if (header.Name.size() != name.size())
            continue;
        // Folds only A to Z, so the result does not depend on the locale.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        bool same = true;
        for (std::size_t i = 0; i < name.size() && same; ++i)
            same = lower(header.Name[i]) == lower(name[i]);
        if (same)
            return true;
    }
    return false;
}

// Owns the curl handle together with the request's header list. curl does not copy the list, so it
// has to live until the transfer is over; keeping both here frees them on every return from Fetch.
class CurlResources final
{
public:
    CurlResources() : m_handle(curl_easy_init()) {}
    ~CurlResources()
    {
        if (m_headers != nullptr)
            curl_slist_free_all(m_headers);
        if (m_handle != nullptr)
            curl_easy_cleanup(m_handle);
    }
    CurlResources(const CurlResources&) = delete;
    CurlResources& operator=(const CurlResources&) = delete;

    CURL* Handle() const { return m_handle; }
    /// False when curl could not take the line.
    bool AddHeader(const std::string& line)
    {
        // A failed append returns null but leaves the old list intact. Assigning the result
        // straight to m_headers would lose that list and leak it.
        curl_slist* grown = curl_slist_append(m_headers, line.c_str());
        if (grown == nullptr)
            return false;
        m_headers = grown;
        return true;
    }
    curl_slist* Headers() const { return m_headers; }

private:
    CURL* m_handle;
    curl_slist* m_headers = nullptr;
};

// The header list for curl. The transfer's own headers were checked when they were set, so none of them
// can carry a line break; "Expect:" keeps curl from waiting for a "100 Continue" before a large body.
bool BuildHeaders(const WebMessage& message, CurlResources& curl)
{
    // Goes by the method, not the content: a POST or PUT with an empty body still gets a content
    // type.
    const bool hasBody = message.Method != WebMethod::Get;
    // The JSON default is added only when the caller set no type, so the header is not sent twice.
    if (hasBody && !HasHeader(message, "Content-Type") && !curl.AddHeader("Content-Type: application/json"))
        return false;
    for (const HttpHeader& header : message.Headers)
        if (!curl.AddHeader(header.Name + ": " + header.Value))
            return false;
    return curl.AddHeader("Expect:");
}

void SetMethod(CURL* curl, const WebMessage& message)
{
    if (message.Method == WebMethod::Get)
    {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
        return;
    }
    // The explicit size lets a body with zero bytes in it go out whole; otherwise curl would
    // measure it with strlen.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(message.Body.size()));
    // This option also switches the request to POST. curl keeps the pointer without copying, so
    // the message must outlive the transfer.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, message.Body.c_str());
    // PUT uses the same body handling as POST and replaces only the method name.
    if (message.Method == WebMethod::Put)
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
}

// The order matters: an oversized reply reaches curl as a plain write error, so the flag is tested
// before the result code. The error buffer usually says more than the generic text, which is used
// only when the buffer is empty.
std::string Describe(CURLcode result, const Transfer& transfer, const char* errorBuffer)
{
    if (transfer.IsReplyTooLong)
        return "Response body is longer than " + std::to_string(transfer.Message->MaxReplyBytes) + " bytes";
    if (result == CURLE_ABORTED_BY_CALLBACK)
        return "Cancelled";
    return errorBuffer[0] != '\0' ? std::string(errorBuffer) : std::string(curl_easy_strerror(result));
}
}  // namespace

CurlWebClient::CurlWebClient(NetWorkers& workers) : m_workers(workers)
{
    // Once per process, before any worker makes a handle; never cleaned up, so no static-destruction order matters.
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The completion callback shares ownership of the transfer, so it stays alive until Finish has run
// even if the caller lets go of it.
void CurlWebClient::Perform(std::shared_ptr<WebTransfer> transfer)
{
    // The worker gets a copy of the message; only the main thread ever touches the transfer.
    m_workers.Run<WebReply>([message = transfer->Message()](const NetJobContext& context) { return Fetch(message, context); },
                            [transfer](WebReply reply) { transfer->Finish(std::move(reply)); });
}

WebReply CurlWebClient::Fetch(const WebMessage& message, const NetJobContext& context)
{
    WebReply reply;
    CurlResources resources;
    CURL* curl = resources.Handle();
    // With a null handle the headers are not built at all; both failures give the same error.
    if (curl == nullptr || !BuildHeaders(message, resources))
    {
        reply.Error = "Could not start an HTTP transfer";
        return reply;
    }
    Transfer transfer{&message, &context, &reply};
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, message.Url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A 302 therefore comes back as an ordinary reply with that code and, being below 400, with no
    // error text.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // signals and worker threads do not mix
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(message.ConnectTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(message.Timeout.count()));
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "OrbBurst");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, resources.Headers());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Needed for OnProgress to run, since curl leaves progress reporting off by default.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    SetMethod(curl, message);

    const CURLcode result = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.ResponseCode);
    if (result != CURLE_OK)
    {
        reply.Error = Describe(result, transfer, errorBuffer);
        // Text received before the failure is incomplete, so it is not passed on.
        reply.Text.clear();
        return reply;
    }
    // Text is kept here, unlike after a transport failure, so the caller can read what the server
    // said about the error.
    if (reply.ResponseCode >= 400)
        reply.Error = "HTTP status " + std::to_string(reply.ResponseCode);
    return reply;
}

}  // namespace Platform
