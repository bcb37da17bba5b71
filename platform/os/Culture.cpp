/*
 * Turns integers, scaled decimals and binary floating-point values into text with a culture's
 * separators and minus sign. Patterned formatting first brings each number into decimal digits
 * plus a power of ten, rounds those digits, and then writes them place by place, so no binary
 * arithmetic affects the rounding. The shortest form skips patterns and rounding and only swaps
 * the sign and the point. Pattern text is parsed into a NumberPattern that can be kept and reused.
 * The current culture is a shared pointer that falls back to the invariant culture while unset.
 */
#include "platform/os/Culture.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

namespace Platform
{
namespace
{
// Caps the zeros before the point and the decimals after it separately, which bounds the length of
// the text a pattern can demand.
constexpr int MaxPatternDigits = 28;
constexpr int MaxScale = 28;

// value = Digits[0..Count) x 10^Exponent. Room for a 20-digit integer plus the carry of a rounding.
struct DecimalValue
{
    // Most significant digit first, as characters '0' to '9'; Exponent is the power of ten of the
    // last counted digit.
    std::array<char, 24> Digits{};
    int Count = 0;
    int Exponent = 0;
    bool IsNegative = false;
};

// A 64-bit magnitude has at most 20 digits, so the conversion fits the array. Zero becomes the
// single digit '0', so Count is at least 1.
DecimalValue FromMagnitude(std::uint64_t magnitude, bool isNegative, int exponent)
{
    DecimalValue value;
    const auto result = std::to_chars(value.Digits.data(), value.Digits.data() + value.Digits.size(), magnitude);
    value.Count = static_cast<int>(result.ptr - value.Digits.data());
    value.Exponent = exponent;
    value.IsNegative = isNegative;
    return value;
}

std::uint64_t Magnitude(std::int64_t v)
{
    // Through unsigned arithmetic: negating the most negative int64 would overflow.
    return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

// Reads the correctly rounded "d.ddde+XX" form of a finite binary value into decimal digits.
template <class T>
DecimalValue FromBinary(T v, int significantDigits)
{
    std::array<char, 64> text{};
    // In scientific form the precision counts only the digits after the point, hence one less than
    // the significant digits wanted.
    const auto result = std::to_chars(text.data(), text.data() + text.size(), v, std::chars_format::scientific,
                                      significantDigits - 1);
    DecimalValue value;
    const char* p = text.data();
    if (*p == '-')
    {
        value.IsNegative = true;
        ++p;
    }
    for (; p < result.ptr && *p != 'e'; ++p)
    {
        if (*p != '.')
            value.Digits[static_cast<std::size_t>(value.Count++)] = *p;
    }
    int exponent = 0;
    // from_chars accepts a minus sign but no plus sign, so a '+' is skipped together with the 'e'
    // while a '-' is left for it to read.
    if (p < result.ptr)
        std::from_chars(p + (p[1] == '+' ? 2 : 1), result.ptr, exponent);
    // The printed exponent belongs to the first digit, Exponent to the last. 2.675 at 15 digits
    // prints as 2.67500000000000e+00, so Count is 15 and Exponent becomes 0 - 14 = -14.
    value.Exponent = exponent - (value.Count - 1);
    return value;
}

bool IsZero(const DecimalValue& value)
{
    for (int i = 0; i < value.Count; ++i)
    {
        if (value.Digits[static_cast<std::size_t>(i)] != '0')
            return false;
    }
    return true;
}

// Decides from the digits alone whether cutting the value after its first keep digits raises the
// kept part. The caller must pass a keep below Count, because the first dropped digit is read.
bool RoundsUp(const DecimalValue& value, int keep, MidpointRounding rounding)
{
    if (keep < 0)
        return false;  // the dropped part starts with zeros: below a half
    const char first = value.Digits[static_cast<std::size_t>(keep)];
    if (first != '5')
        return first > '5';
    // A leading 5 is already at least a half, so the digits behind it cannot change the answer in
    // this mode.
    if (rounding == MidpointRounding::AwayFromZero)
        return true;
    for (int i = keep + 1; i < value.Count; ++i)
    {
        if (value.Digits[static_cast<std::size_t>(i)] != '0')
            return true;
    }
    // An exact tie goes to the even neighbour. With nothing kept the neighbour below is 0, which
    // is even, so 0.5 cut to no decimals stays 0.
    const int lastKept = keep > 0 ? value.Digits[static_cast<std::size_t>(keep - 1)] - '0' : 0;
    return lastKept % 2 == 1;
}

// Drops the digits below the last wanted decimal place and carries a round-up through the rest. A
// value that already has few enough decimals stays untouched; DigitAt supplies the zeros it lacks.
void RoundToDecimals(DecimalValue& value, int decimals, MidpointRounding rounding)
{
    const int target = -decimals;
    if (value.Exponent >= target)
        return;
    // For 2.675 with two decimals this is 15 - (-2 + 14) = 3: the digits 267 stay, the 5 behind
    // them rounds up, and the result is 268 x 10^-2. It goes negative when the value starts more
    // than one place below the cut: 0.005 held as one digit, cut to one decimal, gives -1.
    const int keep = value.Count - (target - value.Exponent);
    const bool up = RoundsUp(value, keep, rounding);
    int count = keep > 0 ? keep : 0;
    if (up)
    {
        // Trailing nines turn to zeros until a smaller digit takes the carry.
        int i = count - 1;
        while (i >= 0 && value.Digits[static_cast<std::size_t>(i)] == '9')
            value.Digits[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0)
        {
            ++value.Digits[static_cast<std::size_t>(i)];
        }
        else
        {
            // Every kept digit was a nine, or none was kept, so a new leading 1 is needed: 9.99 to
            // one decimal goes from 99 to 00 and then to 100 x 10^-1, which is 10.0.
            for (int j = count; j > 0; --j)
                value.Digits[static_cast<std::size_t>(j)] = value.Digits[static_cast<std::size_t>(j - 1)];
            value.Digits[0] = '1';
            ++count;
        }
    }
    // Nothing was kept and nothing carried, so the value becomes an explicit zero and Count stays
    // at least 1.
    if (count == 0)
    {
        value.Digits[0] = '0';
        count = 1;
    }
    value.Count = count;
    value.Exponent = target;
}

// Leading zeros do not count: a zero has no significant integer digits, so "#" writes it as nothing.
int SignificantIntegerDigits(const DecimalValue& value)
{
    for (int i = 0; i < value.Count; ++i)
    {
        if (value.Digits[static_cast<std::size_t>(i)] != '0')
            return std::max(value.Count - i + value.Exponent, 0);
    }
    return 0;
}

// The digit of the 10^power place.
char DigitAt(const DecimalValue& value, int power)
{
    // In 268 x 10^-2 the units place gives 3 - 1 - (0 + 2) = 0, the digit 2. Places beyond either
    // end read as '0', which is how padding zeros arise.
    const int index = value.Count - 1 - (power - value.Exponent);
    return index >= 0 && index < value.Count ? value.Digits[static_cast<std::size_t>(index)] : '0';
}

// Lays out the text for every patterned format. The value is taken by copy because rounding
// rewrites its digits.
std::string Write(DecimalValue value, const NumberPattern& pattern, const Culture& culture)
{
    RoundToDecimals(value, pattern.MaxDecimals, pattern.Rounding);
    const int integerDigits = std::max(SignificantIntegerDigits(value), pattern.MinIntegerDigits);
    int decimals = pattern.MinDecimals;
    // Looks for optional decimals from the smallest place upward; the first digit that is not zero
    // settles how many are written. 1.50 with "0.##" finds 0 at the hundredths and 5 at the
    // tenths, so it writes "1.5".
    for (int power = -pattern.MaxDecimals; power < -decimals; ++power)
    {
        if (DigitAt(value, power) != '0')
        {
            decimals = -power;
            break;
        }
    }

    std::string text;
    text.reserve(static_cast<std::size_t>(integerDigits + decimals) + 8);
    // Tested after rounding, so -0.04 with "0.0" gives "0.0" without a sign.
    if (value.IsNegative && !IsZero(value))
        text += culture.MinusSign();
    // Runs zero times when no integer digit is needed, so 0.5 with "#.0" starts at the separator
    // and reads ".5" in the invariant culture.
    for (int power = integerDigits - 1; power >= 0; --power)
    {
        text += DigitAt(value, power);
        // Groups count from the units place and include padding zeros: 5 with "0,000" gives
        // "0,005" in English.
        if (pattern.Grouped && power > 0 && power % 3 == 0)
            text += culture.GroupSeparator();
    }
    if (decimals > 0)
    {
        text += culture.DecimalSeparator();
        for (int power = -1; power >= -decimals; --power)
            text += DigitAt(value, power);
    }
    return text;
}

template <class T>
std::string WriteNonFinite(T value, const Culture& culture)
{
    if (std::isnan(value))
        return "NaN";
    return value < 0 ? culture.MinusSign() + "Infinity" : std::string("Infinity");
}

template <class T>
std::string WriteBinary(T value, int significantDigits, const NumberPattern& pattern, const Culture& culture)
{
    // Must come before FromBinary, which would store the letters of "inf" or "nan" as digits.
    if (!std::isfinite(value))
        return WriteNonFinite(value, culture);
    return Write(FromBinary(value, significantDigits), pattern, culture);
}

template <class T>
std::string WriteShortest(T value, const Culture& culture)
{
    if (!std::isfinite(value))
        return WriteNonFinite(value, culture);
    if (value == 0)
        return "0";  // negative zero too: a player never needs to see "-0"
    // Fixed notation of the largest double is 309 digits.
    std::array<char, 400> buffer{};
    // Without a precision, to_chars picks the fewest digits that read back as the same value. Tiny
    // doubles can take about 327 characters with their leading zeros, which the buffer also holds.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    std::string text;
    text.reserve(static_cast<std::size_t>(result.ptr - buffer.data()) + 4);
    for (const char* p = buffer.data(); p < result.ptr; ++p)
    {
        if (*p == '-')
            text += culture.MinusSign();
        else if (*p == '.')
            text += culture.DecimalSeparator();
        else
            text += *p;
    }
    return text;
}

std::string_view StripPlaceholder(std::string_view pattern)
{
    // A bare "{0:}" strips to an empty pattern, which Parse then refuses.
    constexpr std::string_view prefix = "{0:";
    if (pattern.size() > prefix.size() && pattern.substr(0, prefix.size()) == prefix && pattern.back() == '}')
        return pattern.substr(prefix.size(), pattern.size() - prefix.size() - 1);
    return pattern;
}

[[noreturn]] void ThrowBadPattern(std::string_view pattern)
{
    throw std::invalid_argument("Unsupported number pattern \"" + std::string(pattern) + "\"");
}

// Not owned; Current hands out this same object, not a copy.
const Culture* g_current = nullptr;

const std::vector<Culture>& KnownCultures()
{
    // Separators as the platforms' culture data writes them; the ones in use are the game's languages.
    static const std::vector<Culture> cultures = {
        Culture("en", ".", ",", "-"),
        Culture("de", ",", ".", "-"),
        Culture("fr", ",", "\xE2\x80\xAF", "-"),  // narrow no-break space
        Culture("it", ",", ".", "-"),
        Culture("es", ",", ".", "-"),
        Culture("pt", ",", ".", "-"),
        Culture("nl", ",", ".", "-"),
        Culture("ru", ",", "\xC2\xA0", "-"),  // no-break space
        Culture("uk", ",", "\xC2\xA0", "-"),
        Culture("pl", ",", "\xC2\xA0", "-"),
        Culture("tr", ",", ".", "-"),
        Culture("sv", ",", "\xC2\xA0", "\xE2\x88\x92"),  // the true minus sign
        Culture("ja", ".", ",", "-"),
        Culture("zh", ".", ",", "-"),
        Culture("ko", ".", ",", "-"),
        Culture("hi", ".", ",", "-"),
    };
    return cultures;
}
}  // namespace

// Reads the pattern once from left to right, counting placeholders on each side of the point.
// Errors quote the text as it was passed in, wrapper included.
NumberPattern NumberPattern::Parse(std::string_view text)
{
    const std::string_view pattern = StripPlaceholder(text);
    NumberPattern result;
    // The default of 1 suits a pattern built by hand; here each '0' adds to the count, so "#" must
    // end with none.
    result.MinIntegerDigits = 0;
    int integerPlaceholders = 0;
    bool hasPoint = false;
    bool commaPending = false;
    for (const char c : pattern)
    {
        if (c == '.' && !hasPoint)
        {
            if (commaPending)
                ThrowBadPattern(text);  // a trailing comma would mean "divide by 1000", which nothing uses
            hasPoint = true;
        }
        else if (!hasPoint && (c == '0' || c == '#'))
        {
            if (c == '0')
                ++result.MinIntegerDigits;
            else if (result.MinIntegerDigits > 0)
                ThrowBadPattern(text);  // "0#" has no meaning
            ++integerPlaceholders;
            // A comma counts only once another integer placeholder follows. Its position does not
            // matter: "0,0" groups by thousands just as "#,##0" does.
            if (commaPending)
                result.Grouped = true;
            commaPending = false;
        }
        else if (!hasPoint && c == ',' && integerPlaceholders > 0)
        {
            commaPending = true;
        }
        else if (hasPoint && c == '0' && result.MaxDecimals == result.MinDecimals)
        {
            ++result.MinDecimals;
            ++result.MaxDecimals;
        }
        else if (hasPoint && c == '#')
        {
            ++result.MaxDecimals;
        }
        else
        {
            ThrowBadPattern(text);
        }
    }
    // Catches what shows only at the end: a comma with nothing behind it, a pattern without
    // placeholders such as "" or ".", and counts above the cap.
    if (commaPending || integerPlaceholders + result.MaxDecimals == 0 || result.MinIntegerDigits > MaxPatternDigits
        || result.MaxDecimals > MaxPatternDigits)
        ThrowBadPattern(text);
    return result;
}

Culture::Culture(std::string code, std::string decimalSeparator, std::string groupSeparator, std::string minusSign)
    : m_code(std::move(code)),
      m_decimalSeparator(std::move(decimalSeparator)),
      m_groupSeparator(std::move(groupSeparator)),
      m_minusSign(std::move(minusSign))
{
}

const Culture& Culture::Invariant()
{
    static const Culture invariant("", ".", ",", "-");
    return invariant;
}

const Culture& Culture::ForLanguageCode(std::string_view code)
{
    const std::size_t end = code.find_first_of("-_.@");
    // Without a delimiter, end is npos and substr keeps the whole code; "pt-BR" is cut to "pt".
    const std::string_view language = code.substr(0, end);
    for (const Culture& culture : KnownCultures())
    {
        const std::string& known = culture.Code();
        // Lengths are compared first, so language[i] stays in range in the loop.
        bool same = known.size() == language.size();
        for (std::size_t i = 0; same && i < known.size(); ++i)
        {
            const char c = language[i];
            same = (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) == known[i];
        }
        if (same)
            return culture;
    }
    return Invariant();
}

const Culture& Culture::Current() { return g_current != nullptr ? *g_current : Invariant(); }

void Culture::SetCurrent(const Culture& culture) { g_current = &culture; }

std::string Culture::FormatInteger(std::int64_t value, std::string_view pattern) const
{
    return FormatInteger(value, NumberPattern::Parse(pattern));
}

std::string Culture::FormatInteger(std::int64_t value, const NumberPattern& pattern) const
{
    return Write(FromMagnitude(Magnitude(value), value < 0, 0), pattern, *this);
}

std::string Culture::FormatDecimal(std::int64_t mantissa, int scale, const NumberPattern& pattern) const
{
    // Limits the zeros a scale can add and keeps the exponent arithmetic small.
    if (scale < -MaxScale || scale > MaxScale)
        throw std::invalid_argument("Decimal scale out of range");
    // Scale counts decimals while the exponent counts powers of ten, hence the sign change: 1050
    // with scale 3 is 1050 x 10^-3.
    return Write(FromMagnitude(Magnitude(mantissa), mantissa < 0, -scale), pattern, *this);
}

std::string Culture::FormatFloat(float value, std::string_view pattern) const
{
    return FormatFloat(value, NumberPattern::Parse(pattern));
}

std::string Culture::FormatFloat(float value, const NumberPattern& pattern) const
{
    return WriteBinary(value, 7, pattern, *this);
}

std::string Culture::FormatDouble(double value, std::string_view pattern) const
{
    return FormatDouble(value, NumberPattern::Parse(pattern));
}

std::string Culture::FormatDouble(double value, const NumberPattern& pattern) const
{
    // 1.005 is stored slightly below its decimal value, yet 15 digits read it as 1.00500000000000,
    // so "0.00" gives 1.01.
    return WriteBinary(value, 15, pattern, *this);
}

// Float keeps its own overload: 0.1f writes "0.1", while widened to double it would need
// 0.10000000149011612.
std::string Culture::ShortestText(float value) const { return WriteShortest(value, *this); }
std::string Culture::ShortestText(double value) const { return WriteShortest(value, *this); }

}  // namespace Platform
