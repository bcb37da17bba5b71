#pragma once

#include <string>
#include <string_view>

namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
{

class Strings final
{
public:
    Strings() = delete;

    /// The text after the last occurrence of `separator` (byte for byte). When it does not occur, the text
    /// without its first (separator length - 1) characters, so all of it for a one-character separator;
    /// an empty separator gives all of it. Characters are code points. Throws std::out_of_range when the
    /// text is shorter than what is to be cut.
    static std::string SubstringAfterLastIndexOf(std::string_view text, std::string_view separator);
};

}  // namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
