#pragma once

#include <string>
#include <string_view>

namespace Game::Utils
{

/// The mantissa part of an amount's text: decimal rounding, half away from zero, with the caller's separator.
class MantissaText final
{
public:
    struct Decimals
    {
        int Min = 0;  // always written, trailing zeros included
        int Max = 0;  // written when not 0
    };

    /// "0", optionally followed by '.', '0's and then '#'s ("0.#", "0.00", "0.0#").
    /// Anything else throws std::invalid_argument: formats are written in code, not read from data.
    static Decimals ParseFormat(std::string_view format);

    static std::string Format(float value, Decimals decimals, std::string_view decimalSeparator);
};

}  // namespace Game::Utils
