#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform
{

enum class MidpointRounding
{
    AwayFromZero,
    ToEven,
};

/// A custom numeric pattern made of '0' (a digit always written), '#' (a digit written when needed),
/// one ',' between integer placeholders (group thousands) and one '.' before the decimals.
/// "0.0", "0.00", "0", "0.#", "#,##0" and "00" are the ones in use; "{0:00}" reads as "00".
struct NumberPattern
{
    int MinIntegerDigits = 1;
    int MinDecimals = 0;
    int MaxDecimals = 0;
    bool Grouped = false;
    MidpointRounding Rounding = MidpointRounding::AwayFromZero;

    /// Throws std::invalid_argument for anything outside the grammar above: patterns are written in code.
    static NumberPattern Parse(std::string_view pattern);
};

/// How numbers are written for one language. Text for data (JSON, formulas, keys) always uses `Invariant`;
/// text for the player uses `Current`. Rounding works on decimal digits, never on binary fractions, and
/// nothing here touches the C or C++ global locale.
class Culture final
{
public:
    /// Separators are UTF-8 and may be several bytes (a narrow no-break space, a true minus sign).
    Culture(std::string code, std::string decimalSeparator, std::string groupSeparator, std::string minusSign);

    static const Culture& Invariant();
    /// By ISO 639-1 code in any case; a region or encoding after '-', '_' or '.' is ignored ("de_DE.UTF-8").
    /// Unknown languages get `Invariant`.
    static const Culture& ForLanguageCode(std::string_view code);
    /// The device's culture for display; `Invariant` until start-up sets it.
    static const Culture& Current();
    /// The culture must outlive its time as current; the built-in ones live for the process.
    static void SetCurrent(const Culture& culture);

    const std::string& Code() const { return m_code; }
    const std::string& DecimalSeparator() const { return m_decimalSeparator; }
    const std::string& GroupSeparator() const { return m_groupSeparator; }
    const std::string& MinusSign() const { return m_minusSign; }

    std::string FormatInteger(std::int64_t value, std::string_view pattern = "0") const;
    std::string FormatInteger(std::int64_t value, const NumberPattern& pattern) const;
    /// The exact decimal `mantissa` x 10^-`scale` (scale -28..28): FormatDecimal(1050, 3, ...) writes 1.05.
    std::string FormatDecimal(std::int64_t mantissa, int scale, const NumberPattern& pattern) const;
    /// Binary values are first read as the decimal they display as (7 significant digits for float,
    /// 15 for double), then rounded in decimal: 2.675 with "0.00" gives 2.68, and float drift such as
    /// 2.4999998 reads as 2.5.
    std::string FormatFloat(float value, std::string_view pattern) const;
    std::string FormatFloat(float value, const NumberPattern& pattern) const;
    std::string FormatDouble(double value, std::string_view pattern) const;
    std::string FormatDouble(double value, const NumberPattern& pattern) const;
    /// The shortest text that reads back as the same value, never in exponent form: 1.5, 2, 0.00001.
    std::string ShortestText(float value) const;
    std::string ShortestText(double value) const;

private:
    std::string m_code;
    std::string m_decimalSeparator;
    std::string m_groupSeparator;
    std::string m_minusSign;
};

}  // namespace Platform
