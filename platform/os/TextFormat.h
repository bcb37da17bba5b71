#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace Platform
{

/// Fills the numbered places of a translated text: "{0}", "{1}", ... are replaced by the arguments in one
/// pass from left to right, so an argument that itself reads "{1}" is never expanded again. A place without
/// an argument, and anything else in braces ("{0:00}", "{name}", a lone "{"), stays as written: a table
/// that asks for more than the caller gives shows the gap instead of losing text. Never touches the locale.
class TextFormat final
{
public:
    /// One argument: text, or an integer written in plain digits (numbers meant to be grouped or rounded
    /// go through Culture first and arrive as text). The text is borrowed for the call only.
    class Arg final
    {
    public:
        Arg(std::string_view text) : m_text(text) {}  // NOLINT: implicit, arguments are written inline
        Arg(const std::string& text) : m_text(text) {}  // NOLINT
        Arg(const char* text) : m_text(text != nullptr ? std::string_view(text) : std::string_view()) {}  // NOLINT
        template <std::integral T>
            requires(!std::same_as<T, bool> && !std::same_as<T, char>)
        Arg(T value)  // NOLINT
        {
            if constexpr (std::is_signed_v<T>)
                WriteSigned(static_cast<long long>(value));
            else
                WriteUnsigned(static_cast<unsigned long long>(value));
        }
        Arg(bool) = delete;  // true/false are not player text
        Arg(char) = delete;  // a char would read as a number

        std::string_view View() const;

    private:
        void WriteSigned(long long value);
        void WriteUnsigned(unsigned long long value);

        std::string_view m_text;        // borrowed text, unless the digits below are in use
        std::array<char, 24> m_digits{};  // an integer, written here so no allocation is needed
        unsigned char m_digitCount = 0;
        bool m_isNumber = false;
    };

    static std::string Format(std::string_view format, std::initializer_list<Arg> args);
    /// Writes into `out`, reusing its capacity: a timer text refreshed every second allocates nothing once warm.
    static void FormatInto(std::string& out, std::string_view format, std::initializer_list<Arg> args);
    static void FormatInto(std::string& out, std::string_view format, const Arg* args, std::size_t count);
};

}  // namespace Platform
