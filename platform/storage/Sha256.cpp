/*
 * Computes SHA-256 digests through OpenSSL and turns bytes into lower-case hexadecimal text; a
 * failed digest call throws instead of returning a zeroed digest.
 */
#include "platform/storage/Sha256.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace Platform
{

Sha256::Digest Sha256::Hash(std::string_view text)
{
    Digest digest{};
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 || length != digest.size())
        throw std::runtime_error("SHA-256 is not available from OpenSSL");
    return digest;
}

std::string Sha256::HexDigest(std::string_view text) { return ToHex(Hash(text)); }

std::string Sha256::ToHex(std::span<const std::uint8_t> bytes)
{
    constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes)
    {
        // High four bits first: 0xAF gives "af", and 0x05 gives "05", so each byte takes two
        // digits.
        hex += Digits[byte >> 4];
        hex += Digits[byte & 0x0f];
    }
    return hex;
}

}  // namespace Platform
