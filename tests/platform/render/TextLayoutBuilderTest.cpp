/*
 * Tests line breaking, block size and best fit with made-up font measurements, so the expected
 * numbers can be worked out by hand and need no real font. The builder asks the measurer for
 * widths and heights and fills a result whose lines are byte ranges into the source text.
 * LineTexts turns those ranges back into strings for comparison.
 */
#include "platform/render/TextLayoutBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Platform
{
namespace
{

// Every code point is half the size wide; lines are the size tall, 1.2 sizes apart.
class FixedWidthMeasurer final : public ITextMeasurer
{
public:
    float MeasureWidth(std::string_view utf8, FontFace, int size) override
    {
        int codePoints = 0;
        // Steps by whole UTF-8 sequences with the builder's own function, so both agree on what
        // one unit is. A two-byte letter at size 10 is 5 wide, not 10.
        for (std::size_t i = 0; i < utf8.size(); i += TextLayoutBuilder::SequenceLength(utf8, i))
            ++codePoints;
        return static_cast<float>(codePoints) * 0.5f * static_cast<float>(size);
    }
    float LineHeight(FontFace, int size) override { return static_cast<float>(size); }
    float LineSkip(FontFace, int size) override { return 1.2f * static_cast<float>(size); }
};

// Start and Length are byte positions, so the text passed in must be the same one the layout was
// built from.
std::vector<std::string> LineTexts(std::string_view text, const TextLayoutResult& layout)
{
    std::vector<std::string> lines;
    for (const TextLine& line : layout.Lines)
        lines.emplace_back(text.substr(line.Start, line.Length));
    return lines;
}

struct WrapCase
{
    const char* Name;
    std::string Text;
    bool Wrap;
    float Width;
    std::vector<std::string> Expected;
};

TEST(TextLayoutBuilder, BreaksLinesAtNewlinesSpacesAndCodePoints)
{
    // Size 10: five pixels per code point.
    const WrapCase cases[] = {
        {"fits on one line", "hello world", true, 100.0f, {"hello world"}},
        {"breaks at the space", "hello world", true, 40.0f, {"hello", "world"}},
        {"keeps inner spaces without wrap", "a  b", false, 0.0f, {"a  b"}},
        {"breaks a long word", "abcdefghij", true, 22.0f, {"abcd", "efgh", "ij"}},
        {"newlines always break", "one\ntwo", false, 0.0f, {"one", "two"}},
        {"carriage returns go with newlines", "one\r\ntwo", true, 100.0f, {"one", "two"}},
        {"trailing newline makes an empty line", "x\n", false, 0.0f, {"x", ""}},
        {"blank paragraph kept", "a\n\nb", true, 100.0f, {"a", "", "b"}},
        {"never splits a UTF-8 sequence", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", true, 12.0f,
         {"\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9", "\xC3\xA9"}},
        {"trailing spaces are trimmed", "ab   ", true, 100.0f, {"ab"}},
        {"exact fit stays on the line", "aaa bbb ccc", true, 35.0f, {"aaa bbb", "ccc"}},
        {"a glyph wider than the box still gets a line", "ab", true, 2.0f, {"a", "b"}},
        {"stray continuation byte is one unit", "a\x80z", true, 7.0f, {"a", "\x80", "z"}},
    };
    FixedWidthMeasurer measurer;
    TextLayoutBuilder builder(measurer);
    for (const WrapCase& c : cases)
    {
        TextStyle style;
        style.Size = 10;
        style.Wrap = c.Wrap;
        TextLayoutResult layout;
        builder.Build(c.Text, style, {c.Width, 1000.0f}, layout);
        EXPECT_EQ(LineTexts(c.Text, layout), c.Expected) << c.Name;
    }
}

TEST(TextLayoutBuilder, BlockSizeIsWidestLineAndSpacedLineHeights)
{
    FixedWidthMeasurer measurer;
    TextLayoutBuilder builder(measurer);
    TextStyle style;
    style.Size = 10;
    style.LineSpacing = 2.0f;
    TextLayoutResult layout;
    builder.Build("ab\nabcd\na", style, {}, layout);
    EXPECT_FLOAT_EQ(layout.Size.x, 20.0f);
    EXPECT_FLOAT_EQ(layout.LineAdvance, 24.0f);
    // The advance is 1.2 * 10 * 2 = 24. Three lines have two advances between them, and the last
    // adds only its own height, so 48 + 10 = 58.
    EXPECT_FLOAT_EQ(layout.Size.y, 2.0f * 24.0f + 10.0f);

    // Reuses the filled result on purpose: Build has to clear the old lines and size even for an
    // empty text.
    builder.Build("", style, {}, layout);
    EXPECT_TRUE(layout.Lines.empty());
    EXPECT_EQ(layout.Size, Vector2());
}

struct FitCase
{
    const char* Name;
    bool Wrap;
    Vector2 Box;
    int Size;
    int MinSize;
};

TEST(TextLayoutBuilder, BestFitTakesTheLargestSizeThatFits)
{
    // The text has 11 units, so one line is 5.5 times the size wide: a box of 30 takes size 5
    // (27.5) but not 6 (33). When the minimum is above the size, as with 30 and 12, the size
    // itself becomes the floor.
    const FitCase cases[] = {
        {"already fits", false, {1000.0f, 1000.0f}, 40, 10},
        {"too wide on one line", false, {30.0f, 100.0f}, 20, 1},
        {"too tall", false, {1000.0f, 7.5f}, 40, 1},
        {"wrapping trades width for lines", true, {60.0f, 30.0f}, 40, 1},
        {"minimum wins when nothing fits", false, {5.0f, 5.0f}, 40, 8},
        {"minimum above size", false, {5.0f, 5.0f}, 12, 30},
    };
    const std::string text = "hello world";
    FixedWidthMeasurer measurer;
    TextLayoutBuilder builder(measurer);
    for (const FitCase& c : cases)
    {
        TextStyle style;
        style.Size = c.Size;
        style.MinSize = c.MinSize;
        style.Wrap = c.Wrap;
        style.BestFit = true;
        TextLayoutResult layout;
        builder.Build(text, style, c.Box, layout);

        // Lays the text out again at one fixed size with best fit off, giving an independent
        // answer on whether that size fits.
        auto fitsAt = [&](int size) {
            TextStyle fixed = style;
            fixed.BestFit = false;
            fixed.Size = size;
            TextLayoutResult probe;
            builder.Build(text, fixed, c.Box, probe);
            return probe.Size.x <= c.Box.x && probe.Size.y <= c.Box.y;
        };
        const int floor = std::min(c.MinSize, c.Size);
        ASSERT_GE(layout.ResolvedSize, floor) << c.Name;
        ASSERT_LE(layout.ResolvedSize, c.Size) << c.Name;
        // At the floor the text may still overflow, so a fit is required only above it. Failing at
        // one size larger then shows that the search did not stop too early.
        if (layout.ResolvedSize > floor)
        {
            EXPECT_TRUE(fitsAt(layout.ResolvedSize)) << c.Name;
        }
        if (layout.ResolvedSize < c.Size)
        {
            EXPECT_FALSE(fitsAt(layout.ResolvedSize + 1)) << c.Name;
        }
        // The measurer returns the size as the line height, so this reveals the size the lines
        // were really laid out at.
        EXPECT_EQ(layout.LineHeight, static_cast<float>(layout.ResolvedSize)) << c.Name << ": layout is at that size";
    }
}

TEST(TextLayoutBuilder, NonFiniteBoxesNeitherHangNorSplitEverything)
{
    FixedWidthMeasurer measurer;
    TextLayoutBuilder builder(measurer);
    TextStyle style;
    style.Size = 10;
    style.Wrap = true;
    style.BestFit = true;
    TextLayoutResult layout;
    // Comparisons with NaN are false, so the text is neither too wide for the box nor found to fit
    // it. That matches the expected outcome: one unbroken line, at the minimum size.
    builder.Build("hello world", style, {std::nanf(""), std::nanf("")}, layout);
    EXPECT_EQ(layout.Lines.size(), 1u);
    EXPECT_EQ(layout.ResolvedSize, style.MinSize);
}

}  // namespace
}  // namespace Platform
