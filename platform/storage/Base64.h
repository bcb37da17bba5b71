#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform
{

/// Standard base64 (RFC 4648 alphabet, '=' padding) of raw bytes.
class Base64 final
{
public:
    static std::string Encode(std::string_view bytes);
    /// ASCII white space is skipped, as the legacy writer's own reader did. Anything else that is not
    /// base64 (a foreign character, misplaced padding, a last group of fewer than four characters) gives
    /// no value.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace Platform
