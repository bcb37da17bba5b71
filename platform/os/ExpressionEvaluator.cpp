/*
 * Computes the value of an arithmetic formula while reading it once from left to right, without
 * building a tree. Each precedence level is one method that calls the next tighter one, and a
 * parenthesis leads back to the loosest. All of them share one read position and one error text;
 * an empty optional means that the error is set and callers just pass it up. Length is checked
 * before parsing, and finiteness once at the end.
 */
#include "platform/os/ExpressionEvaluator.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace Platform
{
namespace
{
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string Position(std::size_t index) { return " at position " + std::to_string(index); }

// Only visible ASCII is quoted. Other bytes appear as numbers, so the message never holds half of
// a UTF-8 sequence: 0xC3 reads "character code 195".
std::string Describe(char c)
{
    if (c >= 0x21 && c <= 0x7E)
        return std::string("'") + c + "'";
    return "character code " + std::to_string(static_cast<unsigned char>(c));
}

// Recursive descent over expression := term (('+'|'-') term)*, term := unary (('*'|'/') unary)*,
// unary := '-' unary | primary, primary := number | '(' expression ')'. The first error wins and stops
// the walk; the depth cap keeps hostile nesting from exhausting the stack.
class Parser final
{
public:
    explicit Parser(std::string_view text) : m_text(text) {}

    ExpressionResult Run()
    {
        // Leading blanks go here, and later ones are skipped after every token, so the position
        // rests on a token or at the end whenever a parse method looks.
        SkipSpace();
        if (AtEnd())
            return ExpressionResult::Failure("Expression is empty");
        const std::optional<double> value = ParseExpression(0);
        // A complete expression may leave text behind: "2 3" stops after the 2 and reports '3' at
        // position 2.
        if (value && !AtEnd())
            Fail("Unexpected " + Describe(m_text[m_index]) + Position(m_index));
        if (!m_error.empty())
            return ExpressionResult::Failure(m_error);
        // Reading the value is valid here because every empty result comes through Fail, which
        // sets the error. Finite operands can still overflow, so the result is checked.
        if (!std::isfinite(*value))
            return ExpressionResult::Failure("Result is not finite");
        return ExpressionResult::Success(*value);
    }

private:
    std::optional<double> ParseExpression(int depth)
    {
        std::optional<double> left = ParseTerm(depth);
        while (left && !AtEnd() && (Peek() == '+' || Peek() == '-'))
        {
            const char op = Take();
            const std::optional<double> right = ParseTerm(depth);
            if (!right)
                return std::nullopt;
            // Folding into left as operators arrive makes equal precedence run left to right: 8 -
            // 3 - 2 is 5 - 2 = 3.
            left = op == '+' ? *left + *right : *left - *right;
        }
        return left;
    }

    std::optional<double> ParseTerm(int depth)
    {
        std::optional<double> left = ParseUnary(depth);
        while (left && !AtEnd() && (Peek() == '*' || Peek() == '/'))
        {
            // Saved before Take moves on, so a division error points at the slash: position 1 in
            // "1/0".
            const std::size_t at = m_index;
            const char op = Take();
            const std::optional<double> right = ParseUnary(depth);
            if (!right)
                return std::nullopt;
            // Negative zero compares equal to 0.0, so "1/-0" is refused too.
            if (op == '/' && *right == 0.0)
                return Fail("Division by zero" + Position(at));
            left = op == '*' ? *left * *right : *left / *right;
        }
        return left;
    }

    std::optional<double> ParseUnary(int depth)
    {
        // Every path into deeper nesting passes through here, and each minus or parenthesis adds
        // one level. With the limit at 64, 63 nested parentheses around a number pass and one more
        // fails.
        if (depth >= ExpressionEvaluator::MaxDepth)
            return Fail("Expression nests deeper than " + std::to_string(ExpressionEvaluator::MaxDepth) + " levels");
        // ParsePrimary and ParseNumber read the current character without checking, so they rely
        // on this test.
        if (AtEnd())
            return Fail("Unexpected end of expression");
        if (Peek() == '-')
        {
            Take();
            const std::optional<double> operand = ParseUnary(depth + 1);
            if (!operand)
                return std::nullopt;
            return -*operand;
        }
        return ParsePrimary(depth);
    }

    std::optional<double> ParsePrimary(int depth)
    {
        if (Peek() == '(')
        {
            const std::size_t open = m_index;
            Take();
            const std::optional<double> inner = ParseExpression(depth + 1);
            if (!inner)
                return std::nullopt;
            if (AtEnd() || Peek() != ')')
                return Fail("Missing closing parenthesis for the one" + Position(open));
            Take();
            return inner;
        }
        return ParseNumber();
    }

    std::optional<double> ParseNumber()
    {
        const std::size_t start = m_index;
        std::size_t end = start;
        // The end is found by hand, so from_chars sees only digits and a point. In "1e5" the
        // number ends before the 'e', which Run then reports as unexpected.
        while (end < m_text.size() && IsDigit(m_text[end]))
            ++end;
        const bool hasInteger = end > start;
        bool hasFraction = false;
        if (end < m_text.size() && m_text[end] == '.')
        {
            ++end;
            while (end < m_text.size() && IsDigit(m_text[end]))
            {
                ++end;
                hasFraction = true;
            }
        }
        if (!hasInteger && !hasFraction)
            return Fail("Unexpected " + Describe(m_text[start]) + Position(start));
        // from_chars reads a point whatever the process locale says; "5." is fine for it too.
        double value = 0.0;
        const char* first = m_text.data() + start;
        const auto [last, error] = std::from_chars(first, m_text.data() + end, value, std::chars_format::fixed);
        if (error == std::errc::result_out_of_range)
            return Fail("Number out of range" + Position(start));
        if (error != std::errc() || last != m_text.data() + end)
            return Fail("Malformed number" + Position(start));
        m_index = end;
        SkipSpace();
        return value;
    }

    std::optional<double> Fail(std::string message)
    {
        if (m_error.empty())
            m_error = std::move(message);
        return std::nullopt;
    }

    bool AtEnd() const { return m_index >= m_text.size(); }
    // Needs AtEnd to be false, as does Take.
    char Peek() const { return m_text[m_index]; }
    char Take()
    {
        const char c = m_text[m_index++];
        SkipSpace();
        return c;
    }
    void SkipSpace()
    {
        while (m_index < m_text.size() && (m_text[m_index] == ' ' || m_text[m_index] == '\t'))
            ++m_index;
    }

    // Not a copy: the caller's text must outlive the parser, which Evaluate ensures by finishing
    // within one call.
    std::string_view m_text;
    std::size_t m_index = 0;
    std::string m_error;
};
}  // namespace

ExpressionResult ExpressionEvaluator::Evaluate(std::string_view expression)
{
    if (expression.size() > MaxLength)
        return ExpressionResult::Failure("Expression is longer than " + std::to_string(MaxLength) + " characters");
    return Parser(expression).Run();
}

}  // namespace Platform
