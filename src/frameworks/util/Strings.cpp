/*
 * Cuts a text after its last separator, or drops a short prefix when the separator is missing. The
 * search compares bytes; only the fallback counts code points, through the two helpers.
 */
#include "src/frameworks/util/Strings.h"

#include <cstddef>
#include <stdexcept>

namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
{
namespace
{
// UTF-8 continuation bytes look like 10xxxxxx, so the top two bits alone decide.
bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u; }

std::size_t CountCodePoints(std::string_view text)
{
    std::size_t count = 0;
    for (char byte : text)
        count += IsContinuationByte(byte) ? 0 : 1;
    return count;
}

// The byte offset after the first `codePoints` characters, so a cut never splits a UTF-8 sequence.
std::size_t OffsetAfter(std::string_view text, std::size_t codePoints)
{
    std::size_t offset = 0;
    for (std::size_t seen = 0; seen < codePoints; ++seen)
    {
        if (offset >= text.size())
            throw std::out_of_range("The text is shorter than the part to cut off");
        ++offset;
        while (offset < text.size() && IsContinuationByte(text[offset]))
            ++offset;
    }
    return offset;
}
}  // namespace

std::string Strings::SubstringAfterLastIndexOf(std::string_view text, std::string_view separator)
{
    // rfind matches an empty separator at the end of the text, which would give an empty result
    // instead of all of it.
    if (separator.empty())
        return std::string(text);
    const std::size_t found = text.rfind(separator);
    if (found != std::string_view::npos)
        return std::string(text.substr(found + separator.size()));
    // Without "::" in it, "abcd" loses 2 - 1 = 1 character and gives "bcd".
    return std::string(text.substr(OffsetAfter(text, CountCodePoints(separator) - 1)));
}

}  // namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
