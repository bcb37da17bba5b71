/*
 * Looks up a response header by name, folding only the letters A to Z, so the locale plays no part
 * in the match.
 */
#include "platform/net/HttpClient.h"

namespace Platform
{
namespace
{
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

const std::string* HttpResponse::FindHeader(std::string_view name) const
{
    for (const HttpHeader& header : Headers)
    {
        // Names of different length cannot match, and skipping them keeps the index below in
        // range.
        if (header.Name.size() != name.size())
            continue;
        bool same = true;
        for (std::size_t i = 0; i < name.size() && same; ++i)
            same = AsciiLower(header.Name[i]) == AsciiLower(name[i]);
        if (same)
            return &header.Value;
    }
    return nullptr;
}

}  // namespace Platform
