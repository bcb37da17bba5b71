/*
 * Turns a float into decimal text by working on a string of digits instead of doing arithmetic on
 * the value. ParseFormat reduces a pattern to a minimum and maximum number of decimals, and Format
 * uses these to cut, round, trim and pad the digits. Throughout Format, integerLength marks where
 * the decimal point falls in the digit string, so each step that adds digits in front must keep it
 * in line.
 */
#include "src/core/numbers/MantissaText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Game::Utils
{

namespace
{

// Adds one unit in the last place of a string of decimal digits; true when it grew a digit in front.
bool IncrementDigits(std::string& digits)
{
    // The carry moves left through the nines: "199" becomes "200" and returns false, while "99"
    // becomes "00" and then "100".
    for (std::size_t i = digits.size(); i > 0; --i)
    {
        if (digits[i - 1] != '9')
        {
            ++digits[i - 1];
            return false;
        }
        digits[i - 1] = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

}  // namespace

MantissaText::Decimals MantissaText::ParseFormat(std::string_view format)
{
    if (format.empty() || format[0] != '0')
        throw std::invalid_argument("unsupported number format: " + std::string(format));
    Decimals decimals;
    if (format.size() == 1)
        return decimals;
    // A point with nothing after it, as in "0.", is rejected too.
    if (format[1] != '.' || format.size() == 2)
        throw std::invalid_argument("unsupported number format: " + std::string(format));
    std::size_t i = 2;
    for (; i < format.size() && format[i] == '0'; ++i)
        ++decimals.Min;
    for (; i < format.size() && format[i] == '#'; ++i)
        ++decimals.Max;
    // Leftover characters end up here, including a '0' after a '#', since the two loops accept
    // only that order.
    if (i != format.size())
        throw std::invalid_argument("unsupported number format: " + std::string(format));
    // Until here Max held only the '#' count; "0.0#" ends with Min 1 and Max 2.
    decimals.Max += decimals.Min;
    return decimals;
}

// The float is first taken to 7 significant digits, so binary noise (0.45f is 0.44999998...) does not
// decide a rounding; that decimal is then rounded half away from zero, never half to even.
std::string MantissaText::Format(float value, Decimals decimals, std::string_view decimalSeparator)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0.0f ? "\u221E" : "-\u221E";

    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                       std::chars_format::scientific, 6);
    const std::string_view scientific(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));
    // "d.dddddde+XX"
    std::string digits;
    // Skips the point at index 1, leaving exactly seven digits.
    digits.push_back(scientific[0]);
    digits.append(scientific.substr(2, 6));
    const std::size_t exponentAt = scientific.find('e');
    int exponent = 0;
    // Starts past the sign, because from_chars does not accept a leading '+'; the minus is applied
    // separately below.
    const std::string_view exponentText = scientific.substr(exponentAt + 2);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    if (scientific[exponentAt + 1] == '-')
        exponent = -exponent;

    // For 0.0123 the exponent is -2, so two zeros go in front and "001230000" reads as 0.01230000.
    std::size_t integerLength = 1;
    if (exponent < 0)
        digits.insert(0, static_cast<std::size_t>(-exponent), '0');
    else
        integerLength = static_cast<std::size_t>(exponent) + 1;
    // Large values need more integer digits than the seven available, so zeros fill the remaining
    // places.
    if (digits.size() < integerLength)
        digits.append(integerLength - digits.size(), '0');

    const std::size_t kept = integerLength + static_cast<std::size_t>(decimals.Max);
    if (digits.size() > kept)
    {
        // The first dropped digit alone decides. With one decimal, 0.45 becomes 0.5, and 9.96
        // turns "99" into "100", so the integer part grows to two digits and the result is 10.
        const bool roundsUp = digits[kept] >= '5';
        digits.resize(kept);
        if (roundsUp && IncrementDigits(digits))
            ++integerLength;
    }
    std::string fraction = digits.substr(integerLength);
    while (fraction.size() > static_cast<std::size_t>(decimals.Min) && fraction.back() == '0')
        fraction.pop_back();
    // Needed when the digits ran out before the required decimals, as for 1234567 with Min 2.
    if (fraction.size() < static_cast<std::size_t>(decimals.Min))
        fraction.append(static_cast<std::size_t>(decimals.Min) - fraction.size(), '0');

    std::string text;
    // Tested on the rounded digits, so -0.04 with one decimal gives "0" and not "-0".
    const bool isZero = digits.find_first_not_of('0') == std::string::npos;
    if (value < 0.0f && !isZero)
        text.push_back('-');
    text.append(digits, 0, integerLength);
    if (!fraction.empty())
    {
        text.append(decimalSeparator);
        text.append(fraction);
    }
    return text;
}

}  // namespace Game::Utils
