#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Platform
{

struct ExpressionResult
{
    bool IsOk = false;
    double Value = 0.0;
    std::string Error;  // empty when IsOk

    static ExpressionResult Success(double value) { return {true, value, {}}; }
    static ExpressionResult Failure(std::string error) { return {false, 0.0, std::move(error)}; }
};

/// The arithmetic of damage formulas: decimal numbers with a point ("2", "0.5", ".5"), + - * /, unary minus
/// and parentheses, with the usual precedence. Nothing else is understood: no names, functions, exponents
/// or locale-dependent separators, so a formula from remote configuration cannot do more than compute.
/// Never throws; bad input, a division by zero and a non-finite result come back as an error.
class ExpressionEvaluator final
{
public:
    static constexpr std::size_t MaxLength = 1024;  // bytes of formula text
    static constexpr int MaxDepth = 64;             // nested parentheses and unary minus signs together

    static ExpressionResult Evaluate(std::string_view expression);
};

}  // namespace Platform
