/*
 * Converts bytes to padded base64 and back by running OpenSSL's block functions over chunks held
 * in a stack buffer. Chunk sizes are whole groups of 3 bytes or 4 characters, so each chunk
 * converts on its own and the pieces simply join. Decode removes white space and checks the form
 * of the whole text before it converts anything.
 */
#include "platform/storage/Base64.h"

#include <openssl/evp.h>

#include <cstddef>

namespace Platform
{
namespace
{
// The OpenSSL block calls take int lengths; chunks keep any text far below that limit.
constexpr std::size_t EncodeChunkBytes = 3 * 4096;
constexpr std::size_t DecodeChunkChars = 4 * 4096;

bool IsBase64Character(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

bool IsAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Padding may only close the text: "x=" or "==" as its last one or two characters.
bool IsWellFormed(std::string_view text)
{
    // Empty text passes and decodes to an empty string, not to a missing value.
    if (text.size() % 4 != 0)
        return false;
    std::size_t padding = 0;
    // Stops at two, so a third '=' is left for the loop below, which refuses it: "A===" fails at
    // index 1.
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=')
        ++padding;
    for (std::size_t i = 0; i + padding < text.size(); ++i)
    {
        if (!IsBase64Character(text[i]))
            return false;
    }
    return true;
}
}  // namespace

std::string Base64::Encode(std::string_view bytes)
{
    std::string encoded;
    // Rounds up to whole groups: 4 bytes need 8 characters.
    encoded.reserve((bytes.size() + 2) / 3 * 4);
    // The extra byte holds the NUL that EVP_EncodeBlock writes after its output.
    unsigned char block[EncodeChunkBytes / 3 * 4 + 1];
    for (std::size_t offset = 0; offset < bytes.size(); offset += EncodeChunkBytes)
    {
        // Only the last chunk can be short, so '=' never lands in the middle of the text.
        const std::string_view chunk = bytes.substr(offset, EncodeChunkBytes);
        const int written = EVP_EncodeBlock(block, reinterpret_cast<const unsigned char*>(chunk.data()),
                                            static_cast<int>(chunk.size()));
        encoded.append(reinterpret_cast<const char*>(block), static_cast<std::size_t>(written));
    }
    return encoded;
}

std::optional<std::string> Base64::Decode(std::string_view text)
{
    std::string compact;
    compact.reserve(text.size());
    for (const char c : text)
    {
        if (!IsAsciiSpace(c))
            compact += c;
    }
    if (!IsWellFormed(compact))
        return std::nullopt;

    std::string decoded;
    decoded.reserve(compact.size() / 4 * 3);
    unsigned char block[DecodeChunkChars / 4 * 3];
    for (std::size_t offset = 0; offset < compact.size(); offset += DecodeChunkChars)
    {
        const std::string_view chunk = std::string_view(compact).substr(offset, DecodeChunkChars);
        const int written = EVP_DecodeBlock(block, reinterpret_cast<const unsigned char*>(chunk.data()),
                                            static_cast<int>(chunk.size()));
        if (written < 0)
            return std::nullopt;
        decoded.append(reinterpret_cast<const char*>(block), static_cast<std::size_t>(written));
    }
    // EVP_DecodeBlock counts the padding as decoded zero bytes.
    std::size_t padding = 0;
    // "QQ==" decodes to 3 bytes and loses 2. Reading the second last character is valid, as a
    // well-formed text that is not empty has at least 4.
    if (!compact.empty() && compact.back() == '=')
        padding = compact[compact.size() - 2] == '=' ? 2 : 1;
    decoded.resize(decoded.size() - padding);
    return decoded;
}

}  // namespace Platform
