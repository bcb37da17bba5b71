/*
 * Decides whether a link is a plain web address, and whether its host falls under a list of
 * allowed hosts. `WebHost` checks length and characters over the whole text first, then cuts away
 * scheme, path and port until only the host is left to validate. A failure at any stage gives an
 * empty result. The helpers work on ASCII alone, so the locale has no influence.
 */
#include "platform/os/UrlCheck.h"

namespace Platform
{
namespace
{
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// RFC 3986's unreserved and reserved characters and '%', less the brackets of IPv6 literals.
bool IsUrlCharacter(char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    constexpr std::string_view Others = "-._~:/?#@!$&'()*+,;=%";
    return Others.find(c) != std::string_view::npos;
}

bool HasOnlyUrlCharacters(std::string_view url)
{
    for (std::size_t i = 0; i < url.size(); ++i)
    {
        if (!IsUrlCharacter(url[i]))
            return false;
        // An escape needs two hex digits after the '%': "%2F" passes, while "%2" and "%zz" fail.
        if (url[i] == '%' && (i + 2 >= url.size() || !IsHexDigit(url[i + 1]) || !IsHexDigit(url[i + 2])))
            return false;
    }
    return true;
}

// Returns what follows the scheme, compared in any case. Without a match the result is empty,
// which `WebHost` then refuses as an empty host.
std::string_view StripScheme(std::string_view url)
{
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")})
    {
        if (url.size() < scheme.size())
            continue;
        bool matches = true;
        for (std::size_t i = 0; i < scheme.size(); ++i)
            matches = matches && AsciiLower(url[i]) == scheme[i];
        if (matches)
            return url.substr(scheme.size());
    }
    return {};
}

// At most five digits keeps the value within 99999, so the sum cannot overflow. "0" and "65536"
// fail, as does the empty port of "host:".
bool IsValidPort(std::string_view port)
{
    if (port.empty() || port.size() > 5)
        return false;
    int value = 0;
    for (char c : port)
    {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return value > 0 && value <= 65535;
}

bool IsValidHost(std::string_view host)
{
    if (host.empty() || host.front() == '.' || host.back() == '.' || host.find("..") != std::string_view::npos)
        return false;
    for (char c : host)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.'))
            return false;
    return host.front() != '-';
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    return true;
}
}  // namespace

std::optional<std::string> UrlCheck::WebHost(std::string_view url)
{
    if (url.size() > MaxLength || !HasOnlyUrlCharacters(url))
        return std::nullopt;
    const std::string_view rest = StripScheme(url);
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.find('@') != std::string_view::npos)
        return std::nullopt;
    std::string_view host = authority;
    // The first colon splits the port off, so a second one lands in the port text and fails its
    // digit check.
    const std::size_t colon = authority.find(':');
    if (colon != std::string_view::npos)
    {
        if (!IsValidPort(authority.substr(colon + 1)))
            return std::nullopt;
        host = authority.substr(0, colon);
    }
    if (!IsValidHost(host))
        return std::nullopt;
    std::string lowered(host);
    for (char& c : lowered)
        c = AsciiLower(c);
    return lowered;
}

bool UrlCheck::IsHostAllowed(std::string_view host, std::span<const std::string> allowedHosts)
{
    for (const std::string& allowed : allowedHosts)
    {
        // An empty entry would otherwise equal an empty host.
        if (allowed.empty())
            continue;
        if (EqualsIgnoringCase(host, allowed))
            return true;
        // The dot before the suffix keeps lookalikes out: under "example.com", "store.example.com"
        // has '.' at index 5 and passes, but "badexample.com" has 'd' at index 2 and fails.
        if (host.size() > allowed.size() && host[host.size() - allowed.size() - 1] == '.' &&
            EqualsIgnoringCase(host.substr(host.size() - allowed.size()), allowed))
            return true;
    }
    return false;
}

}  // namespace Platform
