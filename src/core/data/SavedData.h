#pragma once

#include "platform/storage/JsonRecord.h"

#include <optional>
#include <string>
#include <string_view>

namespace Game::Data
{

/// The envelope of one legacy saved entry: the base64 payload and its integrity string.
struct SavedData
{
    std::string data;   // base64 of the ASCII bytes of the record's JSON text
    std::string check;  // CreateCheck(data)

    /// The integrity string of `data` equals `check` exactly.
    bool IsValid() const;
    std::optional<std::string> GetDecodedData() const;

    /// 64 lower-case hexadecimal digits: the SHA-256 digest of the text's UTF-8 bytes, its bytes exchanged
    /// in pairs chosen by a fixed noise function, written in order.
    static std::string CreateCheck(std::string_view text);
    /// The base64 text back to ASCII text (a byte above 127 reads as '?'); empty when it is not base64.
    static std::optional<std::string> Decode(std::string_view encodedData);
    /// Base64 of the text's ASCII bytes: each character outside ASCII becomes '?'.
    static std::string Encode(std::string_view toEncode);

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("data", self.data);
        visit("check", self.check);
    }
};

}  // namespace Game::Data
