#pragma once

#include "src/core/numbers/Notation.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Game::Utils
{

/// An amount that outgrows 64-bit integers: a single-precision mantissa times 1000^power.
/// The power is `Notation` when that is not none (older saves), otherwise the integer power.
class SuperNumber
{
public:
    // Field order is the saved order.
    float Value = 0.0f;
    Utils::Notation Notation = Utils::Notation::none;

    SuperNumber() = default;
    /// Stores the parts as given, without normalising.
    SuperNumber(double value, std::int32_t intNotation);

    /// Infinite mantissa at the largest power: the cap of uncapped balances and where overflow saturates.
    static SuperNumber MaxValue();

    static SuperNumber ConvertToSuperNumber(double value);
    static SuperNumber ConvertToSuperNumber(float value, std::int32_t intNotation);
    static SuperNumber ConvertToSuperNumber(float value, std::string_view notationName);
    /// Splits a double into mantissa and power without normalising the result.
    static void ConvertToSuperNumberNonAlloc(double value, float& outputValue, std::int32_t& outputNotation);

    /// The power a suffix text stands for; "" and a single unknown letter mean no suffix.
    static std::int32_t ConvertToInt(std::string_view notation);
    /// The suffix text of a power; powers past "zzz" print as "zzz", negative powers print none.
    static std::string IntToLine(std::int32_t notation);

    /// The absolute amount cut (not rounded) to two decimals, in double precision, for analytics.
    static double AnalyticsDecimalAbs(SuperNumber s);

    /// The earliest element that no later one is strictly greater (smaller) than; zero when empty.
    static SuperNumber Max(std::span<const SuperNumber> values);
    static SuperNumber Min(std::span<const SuperNumber> values);

    // These read the power and, on a number from an older save, move it from `Notation` into the
    // integer power, so the legacy field is gone at the owner's next save.
    std::int32_t NotationInt();
    std::int32_t CorrectIntNotation();
    SuperNumber Copy();
    /// format is "0.?" (a whole number at power 0, else as "0.#"), "0.#", or "0" optionally followed
    /// by '.', '0's (always shown) and '#'s (shown unless 0); anything else throws std::invalid_argument.
    std::string ToLine(std::string_view format, std::string_view decimalSeparator = ".");
    /// Same text, for a number that cannot be changed; its legacy field stays.
    std::string ToLine(std::string_view format, std::string_view decimalSeparator = ".") const;

    void SetNotationInt(std::int32_t value);
    void Reset();

    // Computed in single precision; the integer forms truncate toward zero and saturate.
    explicit operator double() const;
    explicit operator float() const;
    explicit operator std::int64_t() const;
    explicit operator std::int32_t() const;

    // A float or integer operand counts as normalise(operand, 0), so a negative one counts as 0.
    friend SuperNumber operator+(SuperNumber a, SuperNumber b);
    friend SuperNumber operator+(SuperNumber a, float f);
    friend SuperNumber operator+(SuperNumber a, std::int32_t i);

    friend SuperNumber operator-(SuperNumber a, SuperNumber b);
    friend SuperNumber operator-(SuperNumber a, float f);
    friend SuperNumber operator-(SuperNumber a, std::int32_t i);
    friend SuperNumber operator-(float f, SuperNumber a);
    friend SuperNumber operator-(std::int32_t i, SuperNumber a);

    friend SuperNumber operator*(SuperNumber a, SuperNumber b);
    friend SuperNumber operator*(SuperNumber a, float f);
    friend SuperNumber operator*(SuperNumber a, std::int32_t i);
    friend SuperNumber operator*(SuperNumber a, double d);

    friend SuperNumber operator/(SuperNumber a, SuperNumber b);
    friend SuperNumber operator/(SuperNumber a, float f);
    friend SuperNumber operator/(SuperNumber a, std::int32_t i);
    friend SuperNumber operator/(std::int32_t i, SuperNumber a);
    friend SuperNumber operator/(float f, SuperNumber a);

    /// Flips the mantissa's sign without normalising: the one way to a negative amount.
    friend SuperNumber operator-(SuperNumber a);

    SuperNumber& operator++();
    SuperNumber operator++(int);
    SuperNumber& operator--();
    SuperNumber operator--(int);

    template <class T>
        requires requires(SuperNumber a, T b) { a + b; }
    SuperNumber& operator+=(T b) { return *this = *this + b; }
    template <class T>
        requires requires(SuperNumber a, T b) { a - b; }
    SuperNumber& operator-=(T b) { return *this = *this - b; }
    template <class T>
        requires requires(SuperNumber a, T b) { a * b; }
    SuperNumber& operator*=(T b) { return *this = *this * b; }
    template <class T>
        requires requires(SuperNumber a, T b) { a / b; }
    SuperNumber& operator/=(T b) { return *this = *this / b; }

    // Powers 3 or more apart are decided by the power alone; equality allows 0.00001 of the larger unit.
    friend bool operator>(SuperNumber a, SuperNumber b);
    friend bool operator>=(SuperNumber a, SuperNumber b);
    friend bool operator<(SuperNumber a, SuperNumber b);
    friend bool operator<=(SuperNumber a, SuperNumber b);
    friend bool operator==(SuperNumber a, SuperNumber b);
    friend bool operator!=(SuperNumber a, SuperNumber b);
    // The double is split but not normalised, so a negated amount still compares below 0.
    friend bool operator>(SuperNumber a, double d);
    friend bool operator>=(SuperNumber a, double d);
    friend bool operator<(SuperNumber a, double d);
    friend bool operator<=(SuperNumber a, double d);
    friend bool operator==(SuperNumber a, double d);
    friend bool operator!=(SuperNumber a, double d);

    // Saved as {"Value":1.5,"Notation":0,"notationInt":1}. Fields missing from the text, or not numbers,
    // keep what the number held. JSON cannot hold infinity, so an infinite mantissa is written as the
    // largest float and a mantissa at that limit reads back as infinite.
    template <class BasicJsonType>
    friend void to_json(BasicJsonType& json, const SuperNumber& number)
    {
        json = BasicJsonType::object();
        json["Value"] = SavedValue(number.Value);
        json["Notation"] = static_cast<std::int32_t>(number.Notation);
        json["notationInt"] = number.notationInt;
    }

    template <class BasicJsonType>
    friend void from_json(const BasicJsonType& json, SuperNumber& number)
    {
        if (!json.is_object())
            return;
        if (const auto it = json.find("Value"); it != json.end() && it->is_number())
            number.Value = LoadedValue(it->template get<double>());
        if (const auto it = json.find("Notation"); it != json.end() && it->is_number())
            number.Notation = static_cast<Utils::Notation>(LoadedInt(it->template get<double>()));
        if (const auto it = json.find("notationInt"); it != json.end() && it->is_number())
            number.notationInt = LoadedInt(it->template get<double>());
    }

private:
    std::int32_t notationInt = 0;

    /// The normalisation every arithmetic result goes through; the wide power lets sums of powers
    /// saturate instead of wrapping.
    static SuperNumber CorrectNotation(float mantissa, std::int64_t power);
    static std::pair<float, float> GetCompareFloatPair(SuperNumber a, SuperNumber b);
    static SuperNumber SplitForComparison(double d);

    static double SavedValue(float value);
    static float LoadedValue(double value);
    static std::int32_t LoadedInt(double value);

    /// The power without touching the legacy field.
    std::int32_t Power() const;
};

}  // namespace Game::Utils
