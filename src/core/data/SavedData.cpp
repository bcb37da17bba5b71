/*
 * Checks and unpacks the envelope of an old saved entry, and can build its two strings. IsValid
 * recomputes the check over the still encoded data, so an envelope can be tested before
 * GetDecodedData unpacks it. CreateCheck hashes the text and then reorders the digest bytes as
 * Noise decides.
 */
#include "src/core/data/SavedData.h"

#include "src/core/data/SavedDataCheckNoise.h"

#include "platform/storage/Base64.h"
#include "platform/storage/Sha256.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace Game::Data
{

namespace
{

// Value noise of the sum of two bytes. Unsigned arithmetic: the polynomial relies on 32-bit wrap-around,
// which signed overflow would make undefined.
float Noise(std::uint32_t sum)
{
    using N = SavedDataCheckNoise;
    const std::uint32_t n = sum * N::Multiplier;
    const std::uint32_t polynomial = n * (n * n * N::Cubic + N::Linear) + N::Constant;
    // Dropping the top bit keeps the value below 2^31. For sum 0 only Constant remains: 1299817571
    // / Scale is about 1.21, so the noise is about -0.21 and the bytes are exchanged.
    const std::uint32_t masked = polynomial & 0x7fffffffu;
    return 1.0f - static_cast<float>(masked) / N::Scale;
}

}  // namespace

bool SavedData::IsValid() const
{
    return CreateCheck(data) == check;
}

std::optional<std::string> SavedData::GetDecodedData() const
{
    return Decode(data);
}

std::string SavedData::CreateCheck(std::string_view text)
{
    Platform::Sha256::Digest bytes = Platform::Sha256::Hash(text);
    for (std::size_t i = 0; i < bytes.size(); ++i)
    {
        // Starts at 0, not i + 1, so pairs come up in both orders, and swaps made earlier change
        // the sums seen later. Another loop order would give another check.
        for (std::size_t j = 0; j < bytes.size(); ++j)
        {
            const std::uint32_t sum = std::uint32_t{bytes[i]} + std::uint32_t{bytes[j]};
            if (std::fabs(Noise(sum)) < SavedDataCheckNoise::Threshold)
                std::swap(bytes[i], bytes[j]);
        }
    }
    return Platform::Sha256::ToHex(bytes);
}

std::optional<std::string> SavedData::Decode(std::string_view encodedData)
{
    std::optional<std::string> bytes = Platform::Base64::Decode(encodedData);
    if (!bytes.has_value())
        return std::nullopt;
    for (char& c : *bytes)
    {
        // The cast matters where char is signed: a byte such as 0xC3 would be negative and pass as
        // ASCII.
        if (static_cast<unsigned char>(c) > 0x7f)
            c = '?';
    }
    return bytes;
}

std::string SavedData::Encode(std::string_view toEncode)
{
    std::string ascii;
    ascii.reserve(toEncode.size());
    // "é" is stored as 0xC3 0xA9: the first byte becomes '?', the second is a continuation byte
    // and is dropped.
    for (const char c : toEncode)
    {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            ascii.push_back(c);
        else if ((byte & 0xc0) != 0x80)  // the lead byte of a UTF-8 sequence: one character, one '?'
            ascii.push_back('?');
    }
    return Platform::Base64::Encode(ascii);
}

}  // namespace Game::Data
