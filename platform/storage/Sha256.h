#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Platform
{

class Sha256 final
{
public:
    using Digest = std::array<std::uint8_t, 32>;

    /// The digest of the text's bytes (UTF-8 as stored in std::string).
    static Digest Hash(std::string_view text);
    /// 64 lower-case hexadecimal digits.
    static std::string HexDigest(std::string_view text);
    static std::string ToHex(std::span<const std::uint8_t> bytes);
};

}  // namespace Platform
