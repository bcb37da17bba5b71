/*
 * Fills numbered places by scanning for each "{", reading the digits after it and copying either
 * an argument or the original text. The `Format` and `FormatInto` overloads all end in the
 * pointer-and-count version, which owns the scan. An integer `Arg` writes its digits into its own
 * buffer when built, and `View` picks between those digits and the borrowed text.
 */
#include "platform/os/TextFormat.h"

#include <charconv>

namespace Platform
{

void TextFormat::Arg::WriteSigned(long long value)
{
    // The longest 64-bit value, "-9223372036854775808", has 20 characters, so the 24-character
    // buffer always has room and the error code needs no check.
    const auto result = std::to_chars(m_digits.data(), m_digits.data() + m_digits.size(), value);
    m_digitCount = static_cast<unsigned char>(result.ptr - m_digits.data());
    m_isNumber = true;
}

void TextFormat::Arg::WriteUnsigned(unsigned long long value)
{
    const auto result = std::to_chars(m_digits.data(), m_digits.data() + m_digits.size(), value);
    m_digitCount = static_cast<unsigned char>(result.ptr - m_digits.data());
    m_isNumber = true;
}

// Computed on each call rather than stored, so a copied argument never points into another one's digits.
std::string_view TextFormat::Arg::View() const
{
    return m_isNumber ? std::string_view(m_digits.data(), m_digitCount) : m_text;
}

std::string TextFormat::Format(std::string_view format, std::initializer_list<Arg> args)
{
    std::string out;
    FormatInto(out, format, args.begin(), args.size());
    return out;
}

void TextFormat::FormatInto(std::string& out, std::string_view format, std::initializer_list<Arg> args)
{
    FormatInto(out, format, args.begin(), args.size());
}

void TextFormat::FormatInto(std::string& out, std::string_view format, const Arg* args, std::size_t count)
{
    // Emptied before anything is read, so neither the format nor a borrowed argument may view
    // `out`.
    out.clear();
    std::size_t at = 0;
    while (at < format.size())
    {
        const std::size_t open = format.find('{', at);
        if (open == std::string_view::npos)
            break;
        // Digits only up to the closing brace; indexes past any real argument count stay text.
        std::size_t close = open + 1;
        std::size_t index = 0;
        // Stopping once `index` passes `count` also keeps it from overflowing on a long run of
        // digits.
        while (close < format.size() && format[close] >= '0' && format[close] <= '9' && index <= count)
        {
            index = index * 10 + static_cast<std::size_t>(format[close] - '0');
            ++close;
        }
        const bool isPlace = close > open + 1 && close < format.size() && format[close] == '}';
        if (isPlace && index < count)
        {
            out.append(format.substr(at, open - at));
            out.append(args[index].View());
            at = close + 1;
        }
        else
        {
            // Copies through the brace only, so the scan resumes right after it: in "{{0}" the
            // first brace stays and "{0}" is still filled.
            out.append(format.substr(at, open + 1 - at));
            at = open + 1;
        }
    }
    out.append(format.substr(at));
}

}  // namespace Platform
