/*
 * Carries out the arithmetic, comparison and text output of amounts held as a float mantissa times
 * 1000^power. Operators take copies and fold any legacy Notation into the integer power. Addition,
 * subtraction and division then align the mantissas when the powers are less than four apart, and
 * computed results go through CorrectNotation, which steps the mantissa under 1000, turns
 * negatives into zero and saturates at MaxValue. Comparisons reduce both sides to a pair of floats
 * without normalising, so a negated amount keeps its sign there. The helpers at the end convert
 * fields to and from their saved form.
 */
#include "src/core/numbers/SuperNumber.h"

#include "src/core/numbers/MantissaText.h"
#include "platform/core/Math.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Game::Utils
{

namespace
{

constexpr std::int32_t MaxPower = std::numeric_limits<std::int32_t>::max();
constexpr float Infinity = std::numeric_limits<float>::infinity();
constexpr float LargestFloat = std::numeric_limits<float>::max();

// A mantissa at or below this, above power 0, has lost its leading digits and moves down a power.
constexpr float SmallestMantissa = 0.999999f;
constexpr double SmallestSplitValue = 0.999999;

// Literals, so each factor is the float nearest its power of ten; 1000^13 is past the float range.
constexpr std::array<float, 13> PowersOfThousand = {
    1.0f, 1e3f, 1e6f, 1e9f, 1e12f, 1e15f, 1e18f, 1e21f, 1e24f, 1e27f, 1e30f, 1e33f, 1e36f,
};

// The index is the power, so "K" at 1 stands for 1000^1 and "T" at 4 for 1000^4. Letter pairs
// start right after this table, so adding an entry shifts the meaning of every lettered suffix.
constexpr std::array<std::string_view, 5> BaseNotations = {"", "K", "M", "B", "T"};
constexpr char charA = 'a';
constexpr std::int32_t TwoLetterCount = 26 * 26;
constexpr std::int32_t FirstThreeLetterPower = static_cast<std::int32_t>(BaseNotations.size()) + TwoLetterCount;
constexpr std::int32_t LastThreeLetterPower = FirstThreeLetterPower + TwoLetterCount * 26 - 1;  // "zzz"

float PowerOfThousand(std::int64_t power)
{
    // The reciprocal of an infinite factor is 0, so powers of -13 and below scale an amount down
    // to zero.
    if (power < 0)
        return 1.0f / PowerOfThousand(-power);
    if (power >= static_cast<std::int64_t>(PowersOfThousand.size()))
        return Infinity;
    return PowersOfThousand[static_cast<std::size_t>(power)];
}

// Zero stays zero at any power: an infinite factor would otherwise turn it into NaN.
float ScaledBy(float mantissa, std::int64_t power)
{
    return mantissa == 0.0f ? 0.0f : PowerOfThousand(power) * mantissa;
}

// Valid for powers 0 to 4 only and not checked here; SuffixOf tests both ends first.
std::string_view BaseSuffix(std::int32_t power)
{
    return BaseNotations[static_cast<std::size_t>(power)];
}

char ToUpperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char ToLowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Answers powers below the table size itself and passes the rest to IntToLine, which sends the low
// ones back here. Both split at the same bound, so the calls cannot bounce between them; the two
// bounds must change together.
std::string SuffixOf(std::int32_t power)
{
    if (power < 0)
        return {};
    if (power < static_cast<std::int32_t>(BaseNotations.size()))
        return std::string(BaseSuffix(power));
    return SuperNumber::IntToLine(power);
}

}  // namespace

SuperNumber::SuperNumber(double value, std::int32_t intNotation)
    : Value(static_cast<float>(value)), notationInt(intNotation)
{
}

SuperNumber SuperNumber::MaxValue()
{
    SuperNumber max;
    max.Value = Infinity;
    max.notationInt = MaxPower;
    return max;
}

SuperNumber SuperNumber::CorrectNotation(float mantissa, std::int64_t power)
{
    if (!(mantissa > 0.0f))  // negative, zero, minus zero and NaN
        mantissa = 0.0f;
    // Infinity has to leave before the loops: dividing it by 1000 leaves it infinite, and the
    // first loop would climb to MaxPower one pass at a time.
    if (std::isinf(mantissa) || power > MaxPower)
        return MaxValue();
    // Multiplying two amounts with very negative powers can take the sum below the 32-bit range;
    // the result counts as zero.
    if (power < std::numeric_limits<std::int32_t>::min())
        return {};
    // Stepping a zero down one power at a time would take up to 2^31 passes to reach the same result.
    if (mantissa == 0.0f && power > 0)
        return {};
    // 1500 at power 0 leaves as 1.5 at power 1. A finite float needs at most 12 passes.
    while (mantissa >= 1000.0f)
    {
        if (power == MaxPower)
            return MaxValue();
        mantissa /= 1000.0f;
        ++power;
    }
    // 0.5 at power 2 leaves as 500 at power 1. The loop stops at power 0, so 0.5 at power 0 stays
    // a fraction.
    while (mantissa <= SmallestMantissa && power > 0)
    {
        mantissa *= 1000.0f;
        --power;
    }
    return {static_cast<double>(mantissa), static_cast<std::int32_t>(power)};
}

// Negative values and NaN fail both loop tests and come out undivided at power 0.
// SplitForComparison depends on that to keep the sign.
void SuperNumber::ConvertToSuperNumberNonAlloc(double value, float& outputValue, std::int32_t& outputNotation)
{
    // Infinity divided by 1000 is still infinite, so the loop below would never end.
    if (std::isinf(value) && value > 0.0)
    {
        outputValue = Infinity;
        outputNotation = MaxPower;
        return;
    }
    std::int32_t power = 0;
    while (value >= 1000.0)  // at most 103 passes for a finite double
    {
        value /= 1000.0;
        ++power;
    }
    while (power > 0 && value <= SmallestSplitValue)
    {
        value *= 1000.0;
        --power;
    }
    outputValue = static_cast<float>(value);
    outputNotation = power;
}

SuperNumber SuperNumber::ConvertToSuperNumber(double value)
{
    float mantissa = 0.0f;
    std::int32_t power = 0;
    ConvertToSuperNumberNonAlloc(value, mantissa, power);
    // Needed even after the split: 999.99999 narrows to 1000.0f at power 0, and this turns it into
    // 1 at power 1. It also makes negatives and NaN zero.
    return CorrectNotation(mantissa, power);
}

SuperNumber SuperNumber::ConvertToSuperNumber(float value, std::int32_t intNotation)
{
    return CorrectNotation(value, intNotation);
}

SuperNumber SuperNumber::ConvertToSuperNumber(float value, std::string_view notationName)
{
    return CorrectNotation(value, ConvertToInt(notationName));
}

std::int32_t SuperNumber::ConvertToInt(std::string_view notation)
{
    std::string upper(notation);
    for (char& c : upper)
        c = ToUpperAscii(c);
    for (std::size_t power = 0; power < BaseNotations.size(); ++power)
    {
        if (upper == BaseNotations[power])
            return static_cast<std::int32_t>(power);
    }

    // Comes before the letters are read, so a longer text gives the last power whatever it
    // contains, and the three-slot array below cannot be overrun.
    if (notation.size() > 3)
        return LastThreeLetterPower;
    std::array<std::int32_t, 3> letters{};
    for (std::size_t i = 0; i < notation.size(); ++i)
    {
        const char c = ToLowerAscii(notation[i]);
        if (c < 'a' || c > 'z')
            return 0;  // not a suffix we ever write
        letters[i] = c - charA;
    }
    switch (notation.size())
    {
    case 2:
        // "aa" gives 0 + 0 + 5 = 5 and "zz" gives 25 * 26 + 25 + 5 = 680, one below "aaa".
        return letters[0] * 26 + letters[1] + static_cast<std::int32_t>(BaseNotations.size());
    case 3:
        return letters[0] * TwoLetterCount + letters[1] * 26 + letters[2] + FirstThreeLetterPower;
    default:
        return 0;  // a single letter other than the base suffixes
    }
}

std::string SuperNumber::IntToLine(std::int32_t notation)
{
    if (notation < static_cast<std::int32_t>(BaseNotations.size()))
        return SuffixOf(notation);
    const std::int32_t k = std::min(notation, LastThreeLetterPower) - static_cast<std::int32_t>(BaseNotations.size());
    std::string line;
    // From k = 676 the quotient runs from 1 to 26, hence the minus one. Power 681 gives k = 676,
    // so the letters are 1 - 1, 26 % 26 and 676 % 26, all 0: "aaa".
    if (k >= TwoLetterCount)
        line.push_back(static_cast<char>(charA + k / TwoLetterCount - 1));
    line.push_back(static_cast<char>(charA + (k / 26) % 26));
    line.push_back(static_cast<char>(charA + k % 26));
    return line;
}

double SuperNumber::AnalyticsDecimalAbs(SuperNumber s)
{
    // From power 103 up the pow below overflows to infinity, and infinity times a zero mantissa
    // would be NaN.
    if (s.Value == 0.0f)
        return 0.0;
    // Scaling by 100 before the floor keeps two decimals: 2.71875 at power 0 becomes 271.875, then
    // 271, then 2.71.
    const double amount = std::pow(1000.0, s.Power()) * std::fabs(static_cast<double>(s.Value)) * 100.0;
    return std::floor(amount) / 100.0;
}

SuperNumber SuperNumber::Max(std::span<const SuperNumber> values)
{
    if (values.empty())
        return {};
    SuperNumber max = values.front();
    for (const SuperNumber& value : values.subspan(1))
    {
        if (value > max)
            max = value;
    }
    return max;
}

SuperNumber SuperNumber::Min(std::span<const SuperNumber> values)
{
    if (values.empty())
        return {};
    SuperNumber min = values.front();
    for (const SuperNumber& value : values.subspan(1))
    {
        if (value < min)
            min = value;
    }
    return min;
}

std::int32_t SuperNumber::Power() const
{
    return Notation != Utils::Notation::none ? static_cast<std::int32_t>(Notation) : notationInt;
}

std::int32_t SuperNumber::NotationInt()
{
    // The legacy power is copied before the field is cleared; later calls skip this branch and
    // return the same number.
    if (Notation != Utils::Notation::none)
    {
        notationInt = static_cast<std::int32_t>(Notation);
        Notation = Utils::Notation::none;
    }
    return notationInt;
}

std::int32_t SuperNumber::CorrectIntNotation()
{
    return NotationInt();
}

SuperNumber SuperNumber::Copy()
{
    // Changes the source as well: both it and the returned copy end up with the power in
    // notationInt alone.
    NotationInt();
    return *this;
}

void SuperNumber::SetNotationInt(std::int32_t value)
{
    // A legacy power would otherwise keep overriding the one just set.
    Notation = Utils::Notation::none;
    notationInt = value;
}

void SuperNumber::Reset()
{
    Value = 0.0f;
    Notation = Utils::Notation::none;
    notationInt = 0;
}

std::string SuperNumber::ToLine(std::string_view format, std::string_view decimalSeparator)
{
    NotationInt();
    // The const view selects the other overload; a plain call would come back to this one without
    // end.
    return std::as_const(*this).ToLine(format, decimalSeparator);
}

std::string SuperNumber::ToLine(std::string_view format, std::string_view decimalSeparator) const
{
    const std::int32_t power = Power();
    if (format == "0.?")
    {
        if (power == 0)
            return MantissaText::Format(Value, MantissaText::Decimals{}, decimalSeparator);
        format = "0.#";
    }
    const MantissaText::Decimals decimals = MantissaText::ParseFormat(format);
    // An infinite amount has no unit to name.
    if (!std::isfinite(Value))
        return MantissaText::Format(Value, decimals, decimalSeparator);
    return MantissaText::Format(Value, decimals, decimalSeparator) + SuffixOf(power);
}

SuperNumber::operator double() const
{
    // The product is formed in float and widened afterwards, so a positive amount at power 13 or
    // above converts to infinity here too.
    return static_cast<double>(ScaledBy(Value, Power()));
}

SuperNumber::operator float() const
{
    return ScaledBy(Value, Power());
}

SuperNumber::operator std::int64_t() const
{
    return Platform::Mathf::TruncToInt64(static_cast<double>(ScaledBy(Value, Power())));
}

SuperNumber::operator std::int32_t() const
{
    return Platform::Mathf::TruncToInt32(static_cast<double>(ScaledBy(Value, Power())));
}

// ---- arithmetic -------------------------------------------------------------------------------

SuperNumber operator+(SuperNumber a, SuperNumber b)
{
    // Both operands are copies, so folding the legacy field leaves the caller's numbers alone. The
    // 64-bit powers keep the differences below from overflowing.
    const std::int64_t pa = a.NotationInt();
    const std::int64_t pb = b.NotationInt();
    // With normalised mantissas the smaller operand is under 1000 / 1000^4 = 1e-9 of the larger
    // unit, too little to change a float of 1 or more. The larger operand returns as it is,
    // without CorrectNotation.
    if (pa - pb >= 4)
        return a;
    if (pb - pa >= 4)
        return b;
    if (pa >= pb)
        return SuperNumber::CorrectNotation(a.Value + b.Value / PowerOfThousand(pa - pb), pa);
    return SuperNumber::CorrectNotation(a.Value / PowerOfThousand(pb - pa) + b.Value, pb);
}

SuperNumber operator+(SuperNumber a, float f)
{
    return a + SuperNumber::CorrectNotation(f, 0);
}

SuperNumber operator+(SuperNumber a, std::int32_t i)
{
    return a + SuperNumber::CorrectNotation(static_cast<float>(i), 0);
}

SuperNumber operator-(SuperNumber a, SuperNumber b)
{
    const std::int64_t pa = a.NotationInt();
    const std::int64_t pb = b.NotationInt();
    if (pa - pb >= 4)
        return a;
    if (pb - pa >= 4)
        return {};
    // 1 at power 1 minus 500 at power 0 is 1 - 0.5 = 0.5 at power 1, which CorrectNotation turns
    // into 500 at power 0. A negative difference becomes zero.
    if (pa >= pb)
        return SuperNumber::CorrectNotation(a.Value - b.Value / PowerOfThousand(pa - pb), pa);
    return SuperNumber::CorrectNotation(a.Value / PowerOfThousand(pb - pa) - b.Value, pb);
}

SuperNumber operator-(SuperNumber a, float f)
{
    return a - SuperNumber::CorrectNotation(f, 0);
}

SuperNumber operator-(SuperNumber a, std::int32_t i)
{
    return a - SuperNumber::CorrectNotation(static_cast<float>(i), 0);
}

SuperNumber operator-(float f, SuperNumber a)
{
    return SuperNumber::CorrectNotation(f, 0) - a;
}

SuperNumber operator-(std::int32_t i, SuperNumber a)
{
    return SuperNumber::CorrectNotation(static_cast<float>(i), 0) - a;
}

SuperNumber operator*(SuperNumber a, SuperNumber b)
{
    const std::int64_t pa = a.NotationInt();
    const std::int64_t pb = b.NotationInt();
    // Powers add while mantissas multiply: 500 at power 1 times 400 at power 1 is 200000 at power
    // 2, normalised to 200 at power 3. The 64-bit sum lets CorrectNotation see an overflow and
    // saturate.
    return SuperNumber::CorrectNotation(a.Value * b.Value, pa + pb);
}

SuperNumber operator*(SuperNumber a, float f)
{
    return a * SuperNumber::CorrectNotation(f, 0);
}

SuperNumber operator*(SuperNumber a, std::int32_t i)
{
    return a * SuperNumber::CorrectNotation(static_cast<float>(i), 0);
}

SuperNumber operator*(SuperNumber a, double d)
{
    // Split as a double first, so a factor beyond the float range survives: 1e40 becomes about 10
    // at power 13.
    return a * SuperNumber::ConvertToSuperNumber(d);
}

SuperNumber operator/(SuperNumber a, SuperNumber b)
{
    const std::int64_t pa = a.NotationInt();
    const std::int64_t pb = b.NotationInt();
    // Too far apart to align in single precision: divide the mantissas and keep the power gap.
    if (pa - pb >= 4)
        return SuperNumber::CorrectNotation(a.Value / b.Value, pa - pb);
    if (pb - pa >= 4)
        return {};
    // 6 at power 2 over 3 at power 1 is 6 / 0.003, about 2000, normalised to 2 at power 1. On a
    // zero divisor a positive amount gives infinity and so MaxValue, while zero over zero gives
    // NaN and so zero.
    if (pa >= pb)
        return SuperNumber::CorrectNotation(a.Value / (b.Value / PowerOfThousand(pa - pb)), 0);
    return SuperNumber::CorrectNotation((a.Value / PowerOfThousand(pb - pa)) / b.Value, 0);
}

SuperNumber operator/(SuperNumber a, float f)
{
    return a / SuperNumber::CorrectNotation(f, 0);
}

SuperNumber operator/(SuperNumber a, std::int32_t i)
{
    return a / SuperNumber::CorrectNotation(static_cast<float>(i), 0);
}

SuperNumber operator/(std::int32_t i, SuperNumber a)
{
    return SuperNumber::CorrectNotation(static_cast<float>(i), 0) / a;
}

SuperNumber operator/(float f, SuperNumber a)
{
    return SuperNumber::CorrectNotation(f, 0) / a;
}

SuperNumber operator-(SuperNumber a)
{
    // The sign lasts until a result is normalised: -2 + 5 gives 3, but -5 + 2 gives zero.
    a.NotationInt();
    a.Value = -a.Value;
    return a;
}

SuperNumber& SuperNumber::operator++()
{
    // From power 4 up, one is too small to register and the amount stays the same.
    return *this = *this + ConvertToSuperNumber(1.0);
}

SuperNumber SuperNumber::operator++(int)
{
    const SuperNumber before = *this;
    ++*this;
    return before;
}

SuperNumber& SuperNumber::operator--()
{
    // Stops at zero, because CorrectNotation turns 0 - 1 into zero.
    return *this = *this - ConvertToSuperNumber(1.0);
}

SuperNumber SuperNumber::operator--(int)
{
    const SuperNumber before = *this;
    --*this;
    return before;
}

// ---- comparison -------------------------------------------------------------------------------

std::pair<float, float> SuperNumber::GetCompareFloatPair(SuperNumber a, SuperNumber b)
{
    const std::int64_t pa = a.NotationInt();
    const std::int64_t pb = b.NotationInt();
    // The mantissas are not read here, so the answer holds for normalised operands: the least
    // amount at power 3, about 1e9, exceeds 999 at power 0.
    if (pa - pb >= 3)
        return {1.0f, 0.0f};
    if (pb - pa >= 3)
        return {0.0f, 1.0f};
    if (pa >= pb)
        return {a.Value, b.Value / PowerOfThousand(pa - pb)};
    return {a.Value / PowerOfThousand(pb - pa), b.Value};
}

SuperNumber SuperNumber::SplitForComparison(double d)
{
    float mantissa = 0.0f;
    std::int32_t power = 0;
    // ConvertToSuperNumber would clamp a negative to zero. Here -5000 stays at power 0, and
    // against -5 at power 1 the pair is -5 and -5000 / 1000 = -5, so they compare equal.
    ConvertToSuperNumberNonAlloc(d, mantissa, power);
    return {static_cast<double>(mantissa), power};
}

bool operator>(SuperNumber a, SuperNumber b)
{
    const auto [x, y] = SuperNumber::GetCompareFloatPair(a, b);
    return x > y;
}

bool operator>=(SuperNumber a, SuperNumber b)
{
    const auto [x, y] = SuperNumber::GetCompareFloatPair(a, b);
    return x >= y;
}

bool operator<(SuperNumber a, SuperNumber b)
{
    const auto [x, y] = SuperNumber::GetCompareFloatPair(a, b);
    return x < y;
}

bool operator<=(SuperNumber a, SuperNumber b)
{
    const auto [x, y] = SuperNumber::GetCompareFloatPair(a, b);
    return x <= y;
}

bool operator==(SuperNumber a, SuperNumber b)
{
    const auto [x, y] = SuperNumber::GetCompareFloatPair(a, b);
    // x == y covers two infinite mantissas, whose difference is NaN: MaxValue equals itself.
    return x == y || std::fabs(x - y) < 0.00001f;
}

bool operator!=(SuperNumber a, SuperNumber b)
{
    return !(a == b);
}

bool operator>(SuperNumber a, double d)
{
    return a > SuperNumber::SplitForComparison(d);
}

bool operator>=(SuperNumber a, double d)
{
    return a >= SuperNumber::SplitForComparison(d);
}

bool operator<(SuperNumber a, double d)
{
    return a < SuperNumber::SplitForComparison(d);
}

bool operator<=(SuperNumber a, double d)
{
    return a <= SuperNumber::SplitForComparison(d);
}

bool operator==(SuperNumber a, double d)
{
    return a == SuperNumber::SplitForComparison(d);
}

bool operator!=(SuperNumber a, double d)
{
    return !(a == d);
}

// ---- saved form -------------------------------------------------------------------------------

double SuperNumber::SavedValue(float value)
{
    if (std::isnan(value))
        return 0.0;
    if (std::isinf(value))
        return value > 0.0f ? LargestFloat : -LargestFloat;
    return static_cast<double>(value);
}

float SuperNumber::LoadedValue(double value)
{
    if (std::isnan(value))
        return 0.0f;
    // Tested before the cast, so a double beyond the float range, such as 1e300, becomes infinity
    // instead of being narrowed.
    if (value >= static_cast<double>(LargestFloat))
        return Infinity;
    if (value <= -static_cast<double>(LargestFloat))
        return -Infinity;
    return static_cast<float>(value);
}

std::int32_t SuperNumber::LoadedInt(double value)
{
    return Platform::Mathf::TruncToInt32(value);
}

}  // namespace Game::Utils
