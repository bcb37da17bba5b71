/*
 * Checks a small arithmetic evaluator that takes a text and returns an ExpressionResult holding
 * either a value or an error message. Two tables cover accepted formulas and refused ones, and the
 * remaining tests cover overflow, the length and depth limits and embedded NUL characters. Faults
 * in the text come back through IsOk and Error, with Value left at zero in the refused table, so a
 * caller tests IsOk before using the number.
 */
#include "platform/os/ExpressionEvaluator.h"

#include <gtest/gtest.h>

#include <string>

namespace Platform
{
namespace
{
struct ValidCase
{
    const char* Expression;
    double Expected;
};

TEST(ExpressionEvaluator, ComputesWithPrecedenceParenthesesAndUnaryMinus)
{
    // Equal operators group from the left: 12 / 4 / 3 is 3 / 3 = 1, where grouping from the right
    // would give 9. Unary minus may repeat or follow an operator, and binds to its operand first,
    // so -(2 + 3) * 2 is -5 * 2. A number may lack digits on one side of its point, but the table
    // of faults shows that two points are refused.
    const ValidCase cases[] = {
        {"7", 7.0},
        {"7 * 0.5", 3.5},
        {"2.5*0.5", 1.25},
        {".5 + 5.", 5.5},
        {"1 + 2 * 3", 7.0},
        {"(1 + 2) * 3", 9.0},
        {"10 - 4 - 3", 3.0},  // left to right
        {"12 / 4 / 3", 1.0},
        {"-3 + 5", 2.0},
        {"--3", 3.0},
        {"2 * -3", -6.0},
        {"-(2 + 3) * 2", -10.0},
        {" \t1\t+ 1 ", 2.0},
        {"((((4))))", 4.0},
        {"0 / 5", 0.0},
    };
    for (const ValidCase& c : cases)
    {
        const ExpressionResult result = ExpressionEvaluator::Evaluate(c.Expression);
        ASSERT_TRUE(result.IsOk) << c.Expression << ": " << result.Error;
        EXPECT_DOUBLE_EQ(result.Value, c.Expected) << c.Expression;
    }
}

// ErrorPart is searched for within the message, so an entry may leave out the position when it
// isn't the point of the case.
struct InvalidCase
{
    const char* Expression;
    const char* ErrorPart;
};

TEST(ExpressionEvaluator, ReportsEveryFaultAsAnErrorValue)
{
    // Positions count from 0 and include blanks, so the fault in "1 / 0" is placed at the slash,
    // position 2. There are no names, functions or exponents: "2e3" reads the number 2 and then
    // stops at the 'e'. Tabs and spaces are skipped but a line break is not. Characters outside
    // printable ASCII are reported by byte value, so a two-byte UTF-8 character is named by its
    // first byte, 194.
    const InvalidCase cases[] = {
        {"", "empty"},
        {"   ", "empty"},
        {"{dps} * 0.5", "Unexpected '{' at position 0"},  // a placeholder left in place
        {"1 +", "Unexpected end"},
        {"1 2", "Unexpected '2' at position 2"},
        {"(1 + 2", "Missing closing parenthesis"},
        {"1 + 2)", "Unexpected ')'"},
        {"1,5 * 2", "Unexpected ','"},  // a decimal comma is not a separator here
        {"1.2.3", "Unexpected '.'"},
        {"2e3", "Unexpected 'e'"},
        {"+3", "Unexpected '+'"},
        {"2 ^ 3", "Unexpected '^'"},
        {"sin(1)", "Unexpected 's'"},
        {"_pi", "Unexpected '_'"},
        {"1 / 0", "Division by zero at position 2"},
        {"0 / 0", "Division by zero"},
        {"1 / (2 - 2)", "Division by zero"},
        {"1e0", "Unexpected 'e'"},
        {"1e5", "Unexpected 'e'"},
        {"1E5", "Unexpected 'E'"},
        {"0x10", "Unexpected 'x'"},
        {"pi * 2", "Unexpected 'p'"},
        {"nan", "Unexpected 'n'"},
        {"inf", "Unexpected 'i'"},
        {"max(1, 2)", "Unexpected 'm'"},
        {"()", "Unexpected ')'"},
        {"((1 + 2)", "Missing closing parenthesis"},
        {")(", "Unexpected ')'"},
        {"2 % 3", "Unexpected '%'"},
        {"1 = 1", "Unexpected '='"},
        {"1;2", "Unexpected ';'"},
        {"1\n+ 1", "character code 10"},
        {"\xc2\xbd", "character code 194"},  // one half, as UTF-8
    };
    for (const InvalidCase& c : cases)
    {
        const ExpressionResult result = ExpressionEvaluator::Evaluate(c.Expression);
        EXPECT_FALSE(result.IsOk) << c.Expression;
        EXPECT_NE(result.Error.find(c.ErrorPart), std::string::npos) << c.Expression << " gave: " << result.Error;
        // A failed formula leaves no partial result behind, even where a valid number was read
        // before the fault.
        EXPECT_EQ(result.Value, 0.0) << c.Expression;
    }
}

TEST(ExpressionEvaluator, RefusesResultsThatAreNotFinite)
{
    const std::string huge(309, '9');  // about 1e309: beyond a double
    const ExpressionResult overflowNumber = ExpressionEvaluator::Evaluate(huge);
    EXPECT_FALSE(overflowNumber.IsOk);

    // The zeros are spelled out because exponents are refused. Each factor fits a double, so the
    // overflow arises in the multiplication and not while reading a number.
    std::string product = "1" + std::string(300, '0');
    product += " * " + product;  // 1e300 * 1e300
    const ExpressionResult overflowProduct = ExpressionEvaluator::Evaluate(product);
    EXPECT_FALSE(overflowProduct.IsOk);
    EXPECT_EQ(overflowProduct.Error, "Result is not finite");
}

TEST(ExpressionEvaluator, EnforcesLengthAndDepthLimits)
{
    // The text grows by two characters, so it stops at MaxLength or one short of it. Adding "+1"
    // passes the limit in both cases, and the test holds for an odd or an even limit.
    std::string longest = "1";
    while (longest.size() + 2 <= ExpressionEvaluator::MaxLength)
        longest += "+1";
    EXPECT_TRUE(ExpressionEvaluator::Evaluate(longest).IsOk);
    EXPECT_FALSE(ExpressionEvaluator::Evaluate(longest + "+1").IsOk);

    // nested(2) gives "((1))". MaxDepth - 1 pairs are the most that pass; MaxDepth pairs are
    // already too deep.
    const auto nested = [](int depth) { return std::string(depth, '(') + "1" + std::string(depth, ')'); };
    EXPECT_TRUE(ExpressionEvaluator::Evaluate(nested(ExpressionEvaluator::MaxDepth - 1)).IsOk);
    const ExpressionResult tooDeep = ExpressionEvaluator::Evaluate(nested(ExpressionEvaluator::MaxDepth));
    EXPECT_FALSE(tooDeep.IsOk);
    EXPECT_NE(tooDeep.Error.find("deeper"), std::string::npos);
    // Unary minus signs nest too: a wall of them must not recurse without bound.
    EXPECT_FALSE(ExpressionEvaluator::Evaluate(std::string(1000, '-') + "1").IsOk);
    EXPECT_FALSE(ExpressionEvaluator::Evaluate(std::string(ExpressionEvaluator::MaxDepth, '-') + "1").IsOk);

    // Refused before it is read at all, however it is made up.
    const ExpressionResult huge = ExpressionEvaluator::Evaluate(std::string(1 << 20, '('));
    EXPECT_FALSE(huge.IsOk);
    // The message speaks of length, not depth, although a million open brackets break both limits:
    // the length check comes first.
    EXPECT_NE(huge.Error.find("longer than"), std::string::npos) << huge.Error;
}

TEST(ExpressionEvaluator, AnEmbeddedNulIsNotTheEndOfTheFormula)
{
    // The explicit length is needed: built from the literal alone, the view would end at the NUL
    // and hold just "1", a valid formula.
    const ExpressionResult result = ExpressionEvaluator::Evaluate(std::string_view("1\0+1", 4));
    EXPECT_FALSE(result.IsOk);
    EXPECT_NE(result.Error.find("character code 0"), std::string::npos) << result.Error;
}

}  // namespace
}  // namespace Platform
