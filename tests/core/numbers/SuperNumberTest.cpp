/*
 * Tests an amount stored as a float mantissa times 1000 to a power, so 1.5 at power 1 is 1500.
 * Amounts are built through a normalising conversion, combined or compared, and checked by
 * mantissa and power. Two rules run through the arithmetic cases: results below zero become zero,
 * and results too large become one infinite maximum. Older saves hold the power in a separate
 * notation field, and the tests follow such numbers through operators, text and JSON until the
 * power moves to its integer field.
 */
#include "src/core/numbers/SuperNumber.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using Game::Utils::Notation;
using Game::Utils::SuperNumber;

// The highest power a number can hold; past it, amounts turn into MaxValue.
constexpr std::int32_t MaxPower = std::numeric_limits<std::int32_t>::max();
constexpr float Inf = std::numeric_limits<float>::infinity();

// Normalised, as every amount the game makes.
SuperNumber Num(float value, std::int32_t power = 0)
{
    return SuperNumber::ConvertToSuperNumber(value, power);
}

// Builds a number as an older save holds it: the notation carries the power and the integer power
// is out of date. A test passes a wrong staleIntPower to show that it is ignored while the
// notation is set.
SuperNumber Legacy(float value, Notation notation, std::int32_t staleIntPower = 0)
{
    SuperNumber number(value, staleIntPower);
    number.Notation = notation;
    return number;
}

// By value: reading the power of a legacy number changes it, and the tests' numbers must not change.
std::int32_t PowerOf(SuperNumber number)
{
    return number.NotationInt();
}

// The maximum is one exact form: positive infinite mantissa, no notation and the top power. An
// infinite mantissa at some lower power would not pass.
bool IsMaxValue(SuperNumber number)
{
    return std::isinf(number.Value) && number.Value > 0.0f && number.Notation == Notation::none &&
           PowerOf(number) == MaxPower;
}

struct Expected
{
    float Value = 0.0f;
    std::int32_t Power = 0;
};

// Also requires the notation to be cleared, so each result that passes through here has its power
// in the integer field. The tolerance grows with the mantissa: about 0.1 near 999, and never below
// 0.0001.
void ExpectNumber(SuperNumber actual, Expected expected, const std::string& context)
{
    EXPECT_EQ(actual.Notation, Notation::none) << context;
    EXPECT_EQ(PowerOf(actual), expected.Power) << context;
    // Infinity minus infinity is NaN, which no tolerance accepts, so infinite mantissas are
    // compared exactly.
    if (std::isinf(expected.Value))
        EXPECT_EQ(actual.Value, expected.Value) << context;
    else
        EXPECT_NEAR(actual.Value, expected.Value, 1e-4f * std::max(1.0f, std::fabs(expected.Value))) << context;
}

TEST(SuperNumber, NormalisesIntoAMantissaBelowAThousandAndAboveOneUnlessAtPowerZero)
{
    struct Case
    {
        float Mantissa;
        std::int32_t Power;
        Expected Result;
    };
    const Case cases[] = {
        {1000.0f, 0, {1.0f, 1}},
        {1500.0f, 0, {1.5f, 1}},
        {2.5e9f, 0, {2.5f, 3}},
        {999.0f, 0, {999.0f, 0}},
        {0.0005f, 1, {0.5f, 0}},
        {0.5f, 0, {0.5f, 0}},
        {0.002f, 2, {2.0f, 1}},
        {-3.0f, 2, {0.0f, 0}},
        {std::nanf(""), 3, {0.0f, 0}},
        {0.0f, MaxPower, {0.0f, 0}},  // must not step down two billion powers one by one
        {-0.0f, 0, {0.0f, 0}},
    };
    for (const Case& c : cases)
        ExpectNumber(Num(c.Mantissa, c.Power), c.Result, std::to_string(c.Mantissa) + " at " + std::to_string(c.Power));
}

// Unlike the conversion functions, the constructor takes its parts as given. Later tests rely on
// this to build negative, oversized or NaN numbers that a conversion would change.
TEST(SuperNumber, ConstructorKeepsThePartsUnnormalised)
{
    SuperNumber number(999.96, 1);
    EXPECT_FLOAT_EQ(number.Value, 999.96f);
    EXPECT_EQ(PowerOf(number), 1);
    SuperNumber small(0.0005, 3);
    EXPECT_FLOAT_EQ(small.Value, 0.0005f);
    EXPECT_EQ(PowerOf(small), 3);
}

// The split only separates mantissa and power and keeps the sign, so -5 survives it, while the
// full conversion turns -5 into 0. 999999.9999 is below a million and is divided once; the float
// nearest to 999.9999999 is 1000, so the conversion needs one more step to reach 1 at power 2.
TEST(SuperNumber, SplitsADoubleInDoublePrecision)
{
    struct Case
    {
        double Input;
        Expected Split;       // ConvertToSuperNumberNonAlloc: not normalised
        Expected Normalised;  // ConvertToSuperNumber
    };
    const Case cases[] = {
        {1500.0, {1.5f, 1}, {1.5f, 1}},
        {999.0, {999.0f, 0}, {999.0f, 0}},
        {1e15, {1.0f, 5}, {1.0f, 5}},
        {1234567.0, {1.234567f, 2}, {1.234567f, 2}},
        {-5.0, {-5.0f, 0}, {0.0f, 0}},
        // 999.9999999 only reaches 1000 when narrowed to float, after the split.
        {999999.9999, {1000.0f, 1}, {1.0f, 2}},
        {1e18, {1.0f, 6}, {1.0f, 6}},
    };
    for (const Case& c : cases)
    {
        float value = 0.0f;
        std::int32_t power = 0;
        SuperNumber::ConvertToSuperNumberNonAlloc(c.Input, value, power);
        EXPECT_NEAR(value, c.Split.Value, 1e-4f * std::max(1.0f, std::fabs(c.Split.Value))) << c.Input;
        EXPECT_EQ(power, c.Split.Power) << c.Input;
        ExpectNumber(SuperNumber::ConvertToSuperNumber(c.Input), c.Normalised, std::to_string(c.Input));
    }
}

// Covers the different roads to the maximum. 600 + 600 at the top power leaves 1200, which has no
// higher power to move to. Two powers of 2,000,000,000 add up to more than a 32-bit integer holds,
// so their sum must not wrap round. 1e30 x 1e30 is beyond the range of a float.
TEST(SuperNumber, AnInfiniteOrOverflowingAmountSaturatesAtMaxValue)
{
    const SuperNumber nearTop = Num(600.0f, MaxPower);
    const SuperNumber highPower = Num(5.0f, 2'000'000'000);
    struct Case
    {
        const char* Name;
        std::function<SuperNumber()> Compute;
    };
    const Case cases[] = {
        {"infinite double", [] { return SuperNumber::ConvertToSuperNumber(std::numeric_limits<double>::infinity()); }},
        {"infinite float", [] { return SuperNumber::ConvertToSuperNumber(Inf, 0); }},
        {"mantissa past the top power", [&] { return nearTop + nearTop; }},
        {"powers summing past the top", [&] { return highPower * highPower; }},
        {"MaxValue + 5", [] { return SuperNumber::MaxValue() + 5; }},
        {"MaxValue + MaxValue", [] { return SuperNumber::MaxValue() + SuperNumber::MaxValue(); }},
        {"MaxValue * 2", [] { return SuperNumber::MaxValue() * 2; }},
        {"MaxValue incremented", [] { SuperNumber max = SuperNumber::MaxValue(); return ++max; }},
        {"a positive amount divided by zero", [] { return Num(5.0f) / SuperNumber(); }},
        {"float overflow in a product", [] { return SuperNumber(1e30, 0) * SuperNumber(1e30, 0); }},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(IsMaxValue(c.Compute())) << c.Name;

    // In plain float arithmetic these three give NaN (infinity minus infinity, infinity times
    // zero, zero by zero). NaN counts as zero, so spending everything from a maximal balance
    // leaves 0.
    ExpectNumber(SuperNumber::MaxValue() - SuperNumber::MaxValue(), {0.0f, 0}, "MaxValue - MaxValue");
    ExpectNumber(SuperNumber::MaxValue() * 0, {0.0f, 0}, "MaxValue * 0");
    ExpectNumber(SuperNumber() / SuperNumber(), {0.0f, 0}, "0 / 0");
}

// Results are normalised again after each operation: 500 x 500 = 250000 becomes 250 at power 1,
// and 1K - 1 drops back to 999 at power 0. When the powers are far apart the smaller amount
// vanishes, so 5 + 2T stays 2T and 2 / 5T is 0. A plain negative operand becomes 0 on conversion,
// so 5 + (-7) stays 5, while a negated SuperNumber keeps its sign and takes 5 - 7 down to 0.
TEST(SuperNumber, Arithmetic)
{
    const SuperNumber two = Num(2.0f);
    const SuperNumber five = Num(5.0f);
    const SuperNumber seven = Num(7.0f);
    const SuperNumber twoT = Num(2.0f, 4);
    const SuperNumber fiveT = Num(5.0f, 4);
    struct Case
    {
        const char* Name;
        std::function<SuperNumber()> Compute;
        Expected Result;
    };
    const Case cases[] = {
        // addition and subtraction
        {"1.5K + 500", [] { return Num(1.5f, 1) + 500; }, {2.0f, 1}},
        {"999 + 1", [] { return Num(999.0f) + 1; }, {1.0f, 1}},
        {"1K - 1 steps down a power", [] { return Num(1.0f, 1) - 1; }, {999.0f, 0}},
        {"1M + 5 keeps the small part", [] { return Num(1.0f, 2) + Num(5.0f); }, {1.000005f, 2}},
        {"5 - 7", [&] { return five - seven; }, {0.0f, 0}},
        {"5 + negated 7", [&] { return five + (-seven); }, {0.0f, 0}},
        {"5 + plain -7 adds nothing", [&] { return five + (-7); }, {5.0f, 0}},
        {"5 + plain -7.5f adds nothing", [&] { return five + (-7.5f); }, {5.0f, 0}},
        {"5 + 2T", [&] { return five + twoT; }, {2.0f, 4}},
        {"2T + 5", [&] { return twoT + five; }, {2.0f, 4}},
        {"2T - 5", [&] { return twoT - five; }, {2.0f, 4}},
        {"5 - 2T", [&] { return five - twoT; }, {0.0f, 0}},
        {"1B + 1 is aligned", [] { return Num(1.0f, 3) + Num(1.0f); }, {1.0f, 3}},
        {"10.5f - 3", [] { return 10.5f - Num(3.0f); }, {7.5f, 0}},
        {"10 - 3", [] { return 10 - Num(3.0f); }, {7.0f, 0}},
        {"3 - 10", [] { return 3 - Num(10.0f); }, {0.0f, 0}},
        {"2K - 0.5f", [] { return Num(2.0f, 1) - 0.5f; }, {1.9995f, 1}},
        // multiplication
        {"2K * 3", [] { return Num(2.0f, 1) * 3; }, {6.0f, 1}},
        {"2K * 1.5K", [] { return Num(2.0f, 1) * Num(1.5f, 1); }, {3.0f, 2}},
        {"2K * 2.5", [] { return Num(2.0f, 1) * 2.5; }, {5.0f, 1}},
        {"2K * 0.25f", [] { return Num(2.0f, 1) * 0.25f; }, {500.0f, 0}},
        {"2K * 1e6 as a double", [] { return Num(2.0f, 1) * 1e6; }, {2.0f, 3}},
        {"2K * -1.0", [] { return Num(2.0f, 1) * -1.0; }, {0.0f, 0}},
        {"500 * 500", [] { return Num(500.0f) * Num(500.0f); }, {250.0f, 1}},
        // division
        {"5T / 2 divides across a wide gap", [&] { return fiveT / two; }, {2.5f, 4}},
        {"5T / 2K", [&] { return fiveT / Num(2.0f, 1); }, {2.5f, 3}},
        {"5B / 2 is aligned", [] { return Num(5.0f, 3) / 2; }, {2.5f, 3}},
        {"2 / 5T", [&] { return two / fiveT; }, {0.0f, 0}},
        {"3K / 1.5K", [] { return Num(3.0f, 1) / Num(1.5f, 1); }, {2.0f, 0}},
        {"6K / 2", [] { return Num(6.0f, 1) / 2; }, {3.0f, 1}},
        {"6K / 0.5f", [] { return Num(6.0f, 1) / 0.5f; }, {12.0f, 1}},
        {"10 / 4", [] { return 10 / Num(4.0f); }, {2.5f, 0}},
        {"1.0f / 4", [] { return 1.0f / Num(4.0f); }, {0.25f, 0}},
        {"1 / 1K stays below one at power 0", [] { return 1 / Num(1.0f, 1); }, {0.001f, 0}},
        // increments and compound assignment
        {"++999", [] { SuperNumber n = Num(999.0f); return ++n; }, {1.0f, 1}},
        {"--1K", [] { SuperNumber n = Num(1.0f, 1); return --n; }, {999.0f, 0}},
        {"--0", [] { SuperNumber n; return --n; }, {0.0f, 0}},
        {"+= and *=", [] { SuperNumber n = Num(2.0f); n += Num(3.0f); n *= 200; return n; }, {1.0f, 1}},
        {"-= and /=", [] { SuperNumber n = Num(9.0f, 1); n -= 1000; n /= 4; return n; }, {2.0f, 1}},
    };
    for (const Case& c : cases)
        ExpectNumber(c.Compute(), c.Result, c.Name);
}

// The copy has to be taken before the change: n++ hands back 4 and leaves 5, and n-- hands back 5
// and leaves 4.
TEST(SuperNumber, PostfixIncrementReturnsTheOldValue)
{
    SuperNumber n = Num(4.0f);
    const SuperNumber before = n++;
    ExpectNumber(before, {4.0f, 0}, "returned");
    ExpectNumber(n, {5.0f, 0}, "after");
    const SuperNumber beforeDecrement = n--;
    ExpectNumber(beforeDecrement, {5.0f, 0}, "returned");
    ExpectNumber(n, {4.0f, 0}, "after");
}

// Normalising would turn the negative result into 0, so the minus has to leave the mantissa alone,
// even at -1500. A legacy operand still moves over: its notation gives power 2, and the stale 9 is
// dropped.
TEST(SuperNumber, UnaryMinusFlipsTheSignWithoutNormalising)
{
    const SuperNumber negated = -Legacy(5.0f, Notation::M, 9);
    EXPECT_FLOAT_EQ(negated.Value, -5.0f);
    EXPECT_EQ(negated.Notation, Notation::none);
    EXPECT_EQ(PowerOf(negated), 2);

    const SuperNumber unnormalised = -SuperNumber(1500.0, 0);
    EXPECT_FLOAT_EQ(unnormalised.Value, -1500.0f);
    EXPECT_EQ(PowerOf(unnormalised), 0);
}

// Close powers are aligned first, and equality allows a small difference: 1M equals 1M + 5 but not
// 1M + 50. From three powers apart the power alone decides, so 5e9 stored at power 0 is less than
// 1B although the amount is larger. Comparisons are therefore only dependable between normalised
// numbers.
TEST(SuperNumber, Comparison)
{
    enum class Op { Greater, GreaterEqual, Less, LessEqual, Equal };
    struct Case
    {
        const char* Name;
        SuperNumber A;
        Op Operator;
        SuperNumber B;
        bool Holds;
    };
    const SuperNumber oneM = Num(1.0f, 2);
    const Case cases[] = {
        {"1M == 1M + 5", oneM, Op::Equal, oneM + Num(5.0f), true},
        {"1M == 1M + 50 fails", oneM, Op::Equal, oneM + Num(50.0f), false},
        {"999 < 1M is aligned", Num(999.0f), Op::Less, oneM, true},
        {"1B > 999 by power", Num(1.0f, 3), Op::Greater, Num(999.0f), true},
        {"900T > 5 by power", Num(900.0f, 4), Op::Greater, Num(5.0f), true},
        {"powers 3 apart are never equal", SuperNumber(1e9, 0), Op::Equal, Num(1.0f, 3), false},
        {"power decides over mantissas", SuperNumber(5e9, 0), Op::Less, Num(1.0f, 3), true},
        {"1.5K >= 1500", Num(1.5f, 1), Op::GreaterEqual, Num(1500.0f), true},
        {"1.5K <= 1500", Num(1.5f, 1), Op::LessEqual, Num(1500.0f), true},
        {"2K > 1.5K", Num(2.0f, 1), Op::Greater, Num(1.5f, 1), true},
        {"2K < 1.5K fails", Num(2.0f, 1), Op::Less, Num(1.5f, 1), false},
        {"legacy 5M == 5M", Legacy(5.0f, Notation::M, 7), Op::Equal, Num(5.0f, 2), true},
        {"legacy 5M > 4M", Legacy(5.0f, Notation::M), Op::Greater, Num(4.0f, 2), true},
        {"negated amount < 0", -Num(5.0f), Op::Less, SuperNumber(), true},
        {"MaxValue == MaxValue", SuperNumber::MaxValue(), Op::Equal, SuperNumber::MaxValue(), true},
        {"MaxValue >= MaxValue", SuperNumber::MaxValue(), Op::GreaterEqual, SuperNumber::MaxValue(), true},
        {"MaxValue > 999aa", SuperNumber::MaxValue(), Op::Greater, Num(999.0f, 5), true},
        {"NaN equals nothing", SuperNumber(std::nan(""), 0), Op::Equal, SuperNumber(std::nan(""), 0), false},
    };
    for (const Case& c : cases)
    {
        bool result = false;
        switch (c.Operator)
        {
        case Op::Greater: result = c.A > c.B; break;
        case Op::GreaterEqual: result = c.A >= c.B; break;
        case Op::Less: result = c.A < c.B; break;
        case Op::LessEqual: result = c.A <= c.B; break;
        case Op::Equal: result = c.A == c.B; break;
        }
        EXPECT_EQ(result, c.Holds) << c.Name;
        // Not-equal is exactly the negation, also where the mantissas are NaN or infinite.
        EXPECT_EQ(c.A != c.B, !(c.A == c.B)) << c.Name;
    }
}

// Converting -5.0 with normalisation would give 0, and then "negated 5 == -5" would fail; the
// double has to be split with its sign intact. An infinite double equals MaxValue, while the
// largest finite double is still below it.
TEST(SuperNumber, ComparisonWithADoubleKeepsItsSign)
{
    struct Case
    {
        const char* Name;
        bool Result;
        bool Holds;
    };
    const SuperNumber oneAndHalfK = Num(1.5f, 1);
    const SuperNumber negated = -Num(5.0f);
    const Case cases[] = {
        {"1.5K == 1500", oneAndHalfK == 1500.0, true},
        {"1.5K != 1500", oneAndHalfK != 1500.0, false},
        {"1.5K > 1499", oneAndHalfK > 1499.0, true},
        {"1.5K < 1501", oneAndHalfK < 1501.0, true},
        {"1.5K >= 1500", oneAndHalfK >= 1500.0, true},
        {"1.5K <= 1499", oneAndHalfK <= 1499.0, false},
        {"1.5K > 5 (int literal)", oneAndHalfK > 5, true},
        {"1.5K > -5", oneAndHalfK > -5.0, true},
        {"negated 5 < 0", negated < 0.0, true},
        {"negated 5 > -6", negated > -6.0, true},
        {"negated 5 == -5", negated == -5.0, true},
        {"0 == 0", SuperNumber() == 0.0, true},
        {"MaxValue > largest double", SuperNumber::MaxValue() > std::numeric_limits<double>::max(), true},
        {"MaxValue == infinity", SuperNumber::MaxValue() == std::numeric_limits<double>::infinity(), true},
        {"1T < infinity", Num(1.0f, 4) < std::numeric_limits<double>::infinity(), true},
        {"NaN != 0", SuperNumber(std::nan(""), 0) != 0.0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Result, c.Holds) << c.Name;
}

// Ties go to the first element, and the winner comes back as stored, with its legacy notation
// untouched. An empty list gives zero, so a caller can't tell it from a list whose largest amount
// is 0.
TEST(SuperNumber, MaxAndMinKeepTheEarliestOfEqualElements)
{
    // The same amount twice, told apart by how it is stored.
    const SuperNumber legacy = Legacy(5.0f, Notation::M);
    const SuperNumber current = Num(5.0f, 2);
    // Both orders are tried, so a version that always preferred one way of storing the amount
    // would fail in one of them.
    for (const auto& tied : {std::array{legacy, current}, std::array{current, legacy}})
    {
        EXPECT_EQ(SuperNumber::Max(tied).Notation, tied[0].Notation);
        EXPECT_EQ(SuperNumber::Min(tied).Notation, tied[0].Notation);
    }

    const std::vector<SuperNumber> mixed = {Num(5.0f), Num(3.0f, 1), Num(2.0f, 1), Num(1.0f)};
    ExpectNumber(SuperNumber::Max(mixed), {3.0f, 1}, "Max");
    ExpectNumber(SuperNumber::Min(mixed), {1.0f, 0}, "Min");

    ExpectNumber(SuperNumber::Max({}), {0.0f, 0}, "Max of none");
    ExpectNumber(SuperNumber::Min({}), {0.0f, 0}, "Min of none");
}

// "0.?" shows a decimal only next to a suffix: 1.5K, but 12.6 becomes 13. "0.#" shows one wherever
// it isn't 0. Rounding doesn't renormalise, so 999.96 at power 1 reads 1000K. After T come letter
// pairs from aa at 5 to zz at 5 + 26 x 26 - 1 = 680, then triples up to zzz at 18256, which also
// serves for higher powers. A negative amount that rounds to 0 loses its minus.
TEST(SuperNumber, Text)
{
    struct Case
    {
        SuperNumber Number;
        const char* Format;
        const char* DecimalSeparator;
        const char* Text;
    };
    const Case cases[] = {
        {Num(1000.0f), "0.?", ".", "1K"},
        {Num(1500.0f), "0.?", ".", "1.5K"},
        {Num(1234.0f), "0.?", ".", "1.2K"},
        {Num(999.0f), "0.?", ".", "999"},
        {Num(12.6f), "0.?", ".", "13"},
        {Num(12.6f), "0.#", ".", "12.6"},
        {Num(0.4f), "0.?", ".", "0"},
        {Num(2.5f), "0.?", ".", "3"},        // halves away from zero, not to even
        {Num(1.25f), "0.#", ".", "1.3"},
        {Num(0.45f), "0.#", ".", "0.5"},     // the float is 0.4499999..., its 7-digit decimal is 0.45
        {Num(1.04f), "0.#", ".", "1"},       // no separator when the decimal is 0
        {Num(7.0f, 1), "0.#", ".", "7K"},
        {Num(999.0f), "0.#", ".", "999"},
        {Num(0.5f), "0.#", ".", "0.5"},
        {SuperNumber(999.96, 1), "0.#", ".", "1000K"},
        {Num(1.5f, 2), "0.?", ".", "1.5M"},
        {Num(3.2f, 3), "0.#", ".", "3.2B"},
        {Num(20.0f, 4), "0.#", ".", "20T"},
        {Num(3.2f, 5), "0.#", ".", "3.2aa"},
        {Num(1.0f, 6), "0.#", ".", "1ab"},
        {Num(5.0f, 23), "0.#", ".", "5as"},
        {Num(1.0f, 30), "0.#", ".", "1az"},
        {Num(1.0f, 31), "0.#", ".", "1ba"},
        {Num(1.0f, 680), "0.#", ".", "1zz"},
        {Num(1.0f, 681), "0.#", ".", "1aaa"},
        {Num(1.0f, 682), "0.#", ".", "1aab"},
        {Num(1.0f, 18256), "0.#", ".", "1zzz"},
        {Num(1.0f, 18257), "0.#", ".", "1zzz"},
        {Legacy(5.0f, Notation::M), "0.?", ".", "5M"},
        {Legacy(5.0f, Notation::AS), "0.#", ".", "5as"},
        {Num(1.5f, 1), "0.#", ",", "1,5K"},
        {Num(12.6f), "0.?", ",", "13"},
        {-Num(1.5f, 1), "0.#", ".", "-1.5K"},
        {-Num(0.04f), "0.#", ".", "0"},
        {Num(2.0f, 1), "0.00", ".", "2.00K"},
        {Num(2.345f, 1), "0.0#", ".", "2.35K"},
        {Num(12.5f), "0", ".", "13"},
        {SuperNumber::MaxValue(), "0.#", ".", "\u221E"},
    };
    for (const Case& c : cases)
    {
        // Reading the text of a non-const number can change how it is stored, so the const
        // overload gets its own fresh copy and must give the same text.
        SuperNumber number = c.Number;
        EXPECT_EQ(number.ToLine(c.Format, c.DecimalSeparator), c.Text) << c.Text;
        const SuperNumber fixed = c.Number;
        EXPECT_EQ(fixed.ToLine(c.Format, c.DecimalSeparator), c.Text) << c.Text << " (const)";
    }
}

// The accepted formats form a small fixed set, and anything else throws instead of falling back to
// a default, so a mistyped format shows up at once.
TEST(SuperNumber, UnsupportedFormatThrows)
{
    SuperNumber number = Num(1.0f);
    for (const char* format : {"", "N0", "#.#", "0.", "0.#0", "0.?#"})
        EXPECT_THROW(number.ToLine(format), std::invalid_argument) << format;
}

// Reading ignores case. Suffixes longer than three letters stop at the top power 18256, and an
// unknown single letter or any other character gives power 0, just like no suffix, so bad input
// isn't reported.
TEST(SuperNumber, SuffixTextAndPowerAreInverse)
{
    struct Case
    {
        const char* Text;
        std::int32_t Power;
    };
    const Case cases[] = {
        {"", 0}, {"K", 1}, {"k", 1}, {"M", 2}, {"b", 3}, {"T", 4},
        {"aa", 5}, {"AS", 23}, {"as", 23}, {"az", 30}, {"ba", 31}, {"zz", 680},
        {"aaa", 681}, {"aab", 682}, {"zzz", 18256}, {"abcd", 18256},
        {"x", 0}, {"a1", 0}, {"a-b", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SuperNumber::ConvertToInt(c.Text), c.Power) << c.Text;

    // Goes through the full range, because errors in letter counting sit at the joins, such as az
    // to ba or zz to aaa. ASSERT stops at the first mismatch, which avoids thousands of follow-up
    // failures.
    for (std::int32_t power = 0; power <= 18256; ++power)
        ASSERT_EQ(SuperNumber::ConvertToInt(SuperNumber::IntToLine(power)), power) << SuperNumber::IntToLine(power);
    EXPECT_EQ(SuperNumber::IntToLine(-1), "");

    // The suffix sets the starting power and the mantissa is normalised after that: 1500K is 1500
    // at power 1, which becomes 1.5 at power 2.
    ExpectNumber(SuperNumber::ConvertToSuperNumber(1500.0f, "K"), {1.5f, 2}, "1500K");
    ExpectNumber(SuperNumber::ConvertToSuperNumber(2.0f, "aa"), {2.0f, 5}, "2aa");
}

// Integers are cut towards zero, so 2.7 gives 2 and -2.7 gives -2. Amounts beyond the integer's
// range stop at its limits, and NaN gives 0. Scaling happens in float even for a double result, so
// the expected value repeats the float product before widening it.
TEST(SuperNumber, ConversionsScaleInSinglePrecisionAndSaturate)
{
    EXPECT_EQ(static_cast<std::int64_t>(Num(1.5f, 1)), 1500);
    EXPECT_EQ(static_cast<std::int32_t>(Num(2.7f)), 2);
    EXPECT_EQ(static_cast<std::int32_t>(-Num(2.7f)), -2);
    EXPECT_EQ(static_cast<double>(Num(1.5f, 1)), 1500.0);
    EXPECT_EQ(static_cast<float>(Num(1.5f, 1)), 1500.0f);
    EXPECT_EQ(static_cast<double>(SuperNumber(1.23456, 1)), static_cast<double>(1000.0f * 1.23456f));
    EXPECT_EQ(static_cast<std::int64_t>(Legacy(5.0f, Notation::M)), 5'000'000);

    EXPECT_EQ(static_cast<std::int32_t>(Num(5.0f, 4)), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(static_cast<std::int32_t>(-Num(5.0f, 4)), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(static_cast<std::int64_t>(Num(1.0f, 13)), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(static_cast<std::int64_t>(SuperNumber::MaxValue()), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(static_cast<std::int32_t>(SuperNumber(std::nan(""), 0)), 0);
    EXPECT_EQ(static_cast<std::int64_t>(SuperNumber(0.0, 20)), 0);  // not 0 x infinity
    // Power 13 means 1e39, above the largest float of about 3.4e38, so the result is infinite
    // although a double could hold the amount.
    EXPECT_TRUE(std::isinf(static_cast<double>(Num(1.0f, 13))));
}

// The sign is dropped and the amount is cut, not rounded: 1.239 gives 1.23. A zero mantissa has to
// give 0 before any scaling, because 1000 to the power 200 is infinite even as a double and zero
// times infinity is NaN.
TEST(SuperNumber, AnalyticsAmountIsCutToTwoDecimals)
{
    struct Case
    {
        SuperNumber Number;
        double Amount;
    };
    const Case cases[] = {
        {-SuperNumber::ConvertToSuperNumber(1234.56), 1234.56},
        {-Num(1.23456f, 1), 1234.56},
        {Num(1.239f), 1.23},
        {Num(2.5f, 2), 2500000.0},
        {Legacy(5.0f, Notation::M), 5000000.0},
        {SuperNumber(0.0, 200), 0.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(SuperNumber::AnalyticsDecimalAbs(c.Number), c.Amount) << c.Amount;
}

// While the notation is set it is the power: here M means 2 and the stored notationInt of 0 is
// ignored. Operators and const calls work that out without touching the number, whereas the
// non-const text, Copy and CorrectIntNotation move the power into the integer field and clear the
// notation.
TEST(SuperNumber, LegacyNotationIsThePowerUntilAnInstanceOperationMovesIt)
{
    const SuperNumber saved = nlohmann::json::parse(R"({"Value":5,"Notation":2,"notationInt":0})").get<SuperNumber>();
    EXPECT_EQ(saved.Notation, Notation::M);
    EXPECT_TRUE(saved == Num(5.0f, 2));
    EXPECT_TRUE(saved > Num(999.0f, 1));
    ExpectNumber(saved + Num(1.0f, 2), {6.0f, 2}, "legacy + 1M");
    ExpectNumber(saved * 2, {10.0f, 2}, "legacy * 2");
    EXPECT_EQ(saved.ToLine("0.?"), "5M");
    EXPECT_EQ(saved.Notation, Notation::M);  // the const text leaves it

    // Showing a non-const number is enough to change what the next save writes: the amount stays
    // 5M, but notationInt is now 2 and Notation 0.
    SuperNumber stored = saved;
    EXPECT_EQ(stored.ToLine("0.?"), "5M");
    EXPECT_EQ(stored.Notation, Notation::none);
    EXPECT_EQ(nlohmann::json(stored), nlohmann::json::parse(R"({"Value":5.0,"Notation":0,"notationInt":2})"));

    // Copy moves the source over as well as the result, so it is not a read-only call on a legacy
    // number.
    SuperNumber copied = saved;
    const SuperNumber copy = copied.Copy();
    EXPECT_EQ(copied.Notation, Notation::none);
    EXPECT_EQ(copy.Notation, Notation::none);
    EXPECT_EQ(PowerOf(copy), 2);

    SuperNumber corrected = saved;
    EXPECT_EQ(corrected.CorrectIntNotation(), 2);
    EXPECT_EQ(corrected.Notation, Notation::none);

    // The new power must win over the old notation; if M stayed set, the number would still read
    // as power 2.
    SuperNumber repowered = saved;
    repowered.SetNotationInt(3);
    EXPECT_EQ(PowerOf(repowered), 3);

    // All three fields have to go back to their defaults. A leftover M would turn the 5 added
    // below into millions.
    SuperNumber reset = saved;
    reset.Reset();
    EXPECT_EQ(nlohmann::json(reset), nlohmann::json(SuperNumber()));
    ExpectNumber(reset + 5, {5.0f, 0}, "reset + 5");
}

// ordered_json keeps the order in which fields are written, so the text pins that order as well as
// the names; a plain json object sorts its keys.
TEST(SuperNumber, SavedFormIsItsThreeFields)
{
    const nlohmann::ordered_json written = Num(1500.0f);
    EXPECT_EQ(written.dump(), R"({"Value":1.5,"Notation":0,"notationInt":1})");

    const nlohmann::json plain = Num(123.1f, 7);
    const SuperNumber read = nlohmann::json::parse(plain.dump()).get<SuperNumber>();
    // Compared exactly: a float widened to a double and written with enough digits comes back as
    // the same float, so saving repeatedly doesn't wear the balance down.
    EXPECT_EQ(read.Value, 123.1f);  // bit for bit
    EXPECT_EQ(PowerOf(read), 7);
}

// Fields that are missing or of the wrong type leave the target as it was, and the others are
// still read: a Value of "abc" keeps 3 while the power changes to 2. A power of 1e12 stops at the
// top power, and text that isn't an object changes nothing.
TEST(SuperNumber, ReadingKeepsWhatTheTextDoesNotHold)
{
    struct Case
    {
        const char* Text;
        Expected Result;
    };
    // Read into 3T each time.
    const Case cases[] = {
        {R"({"Value":2})", {2.0f, 4}},
        {R"({"notationInt":1})", {3.0f, 1}},
        {R"({})", {3.0f, 4}},
        {R"({"Value":"abc","notationInt":2})", {3.0f, 2}},
        {R"({"Value":null})", {3.0f, 4}},
        {R"({"Value":2,"notationInt":1e12})", {2.0f, MaxPower}},
        {R"([1,2])", {3.0f, 4}},
        {R"(null)", {3.0f, 4}},
    };
    for (const Case& c : cases)
    {
        SuperNumber number = Num(3.0f, 4);
        nlohmann::json::parse(c.Text).get_to(number);
        ExpectNumber(number, c.Result, c.Text);
    }
    // get starts from a fresh number and not from 3T, so here keeping the old parts means zero.
    ExpectNumber(nlohmann::json::object().get<SuperNumber>(), {0.0f, 0}, "a missing balance");
}

// JSON has no infinity, and nlohmann writes an infinite float as null. A null Value is skipped
// when read, so a maximal balance would load as 0; the saved form therefore has to be something
// that reads back as infinite, with the sign kept for the negated maximum.
TEST(SuperNumber, MaxValueSurvivesASaveAndALoad)
{
    const std::string text = nlohmann::json(SuperNumber::MaxValue()).dump();
    EXPECT_EQ(text.find("null"), std::string::npos) << text;
    EXPECT_EQ(text.find("inf"), std::string::npos) << text;
    EXPECT_TRUE(IsMaxValue(nlohmann::json::parse(text).get<SuperNumber>())) << text;

    const SuperNumber negatedMax = nlohmann::json::parse(nlohmann::json(-SuperNumber::MaxValue()).dump()).get<SuperNumber>();
    EXPECT_EQ(negatedMax.Value, -Inf);

    // NaN must not be written as null either; it is saved in a form that reads back as 0.
    const std::string notANumber = nlohmann::json(SuperNumber(std::nan(""), 1)).dump();
    EXPECT_EQ(notANumber.find("null"), std::string::npos) << notANumber;
    EXPECT_EQ(nlohmann::json::parse(notANumber).get<SuperNumber>().Value, 0.0f);
}

}  // namespace
