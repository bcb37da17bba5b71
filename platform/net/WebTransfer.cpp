/*
 * Holds one web request from its first header to its reply. Header names and values are checked
 * before they are stored, MarkSent then closes the header list, and Finish stores the reply and
 * completes the operation that waiters watch. A second send throws, while a second reply is
 * silently dropped.
 */
#include "platform/net/WebTransfer.h"

#include <stdexcept>

namespace Platform
{
namespace
{
bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        // Folds only A to Z, so the result does not depend on the process locale.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// The token characters of an HTTP field name.
bool IsTokenChar(char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool IsValidName(std::string_view name)
{
    if (name.empty())
        return false;
    for (char c : name)
        if (!IsTokenChar(c))
            return false;
    return true;
}

bool IsValidValue(std::string_view value)
{
    // The explicit length 3 keeps the NUL in the set; a view of the bare literal would end before
    // it.
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}
}  // namespace

WebTransfer::WebTransfer(WebMethod method, std::string url, std::string body)
{
    m_message.Method = method;
    m_message.Url = std::move(url);
    m_message.Body = std::move(body);
}

std::shared_ptr<WebTransfer> WebTransfer::Create(WebMethod method, std::string url, std::string body)
{
    return std::make_shared<WebTransfer>(method, std::move(url), std::move(body));
}

bool WebTransfer::SetRequestHeader(std::string_view name, std::string_view value)
{
    if (m_isSent || !IsValidName(name) || !IsValidValue(value))
        return false;
    for (HttpHeader& header : m_message.Headers)
    {
        // A match keeps its place and first spelling: setting "accept" after "Accept" changes only
        // the value.
        if (EqualsIgnoringCase(header.Name, name))
        {
            header.Value = std::string(value);
            return true;
        }
    }
    m_message.Headers.push_back({std::string(name), std::string(value)});
    return true;
}

// The pointer reaches into the header list, so adding another header can invalidate it.
const std::string* WebTransfer::FindRequestHeader(std::string_view name) const
{
    for (const HttpHeader& header : m_message.Headers)
        if (EqualsIgnoringCase(header.Name, name))
            return &header.Value;
    return nullptr;
}

void WebTransfer::SetTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds whole)
{
    m_message.ConnectTimeout = connect;
    m_message.Timeout = whole;
}

void WebTransfer::MarkSent()
{
    if (m_isSent)
        throw std::logic_error("A web request is sent only once: " + m_message.Url);
    m_isSent = true;
}

void WebTransfer::Finish(WebReply reply)
{
    if (IsDone())
        return;
    // The reply goes in before completion, so whoever sees IsDone turn true can read it.
    m_reply = std::move(reply);
    m_completion.Complete();
}

}  // namespace Platform
