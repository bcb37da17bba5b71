#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Platform
{

/// What may be handed to a browser. Only plain http and https addresses pass: no other scheme (file:,
/// javascript:, intent:...), no user name before the host (which can disguise it), no spaces, quotes or
/// other characters outside the URL alphabet, and a bounded length.
class UrlCheck final
{
public:
    static constexpr std::size_t MaxLength = 2048;

    /// The host in lower case when `url` passes; empty otherwise.
    static std::optional<std::string> WebHost(std::string_view url);
    static bool IsWebUrl(std::string_view url) { return WebHost(url).has_value(); }
    /// A host passes when it equals an entry or is a subdomain of one ("store.example.com" under
    /// "example.com"); entries compare in any case.
    static bool IsHostAllowed(std::string_view host, std::span<const std::string> allowedHosts);
};

}  // namespace Platform
